#pragma once
// Enumerations shared by the showcases and the shop: the shop's tabs (which
// also decide where the main-weapon showcase places a model) and the three
// preview cameras a UI image can show.

namespace UI {

// The shop's tabs.
enum class WeaponType { MainWeapon = 0, SecondaryWeapans = 1, Implement = 2, Hero = 3 };

enum class CameraType { characterCamera = 0, weaponCamera = 1, mainWeaponCamera = 2 };

}  // namespace UI
