#pragma once
// Base of an interface the client declares and a layer above it answers: that
// layer installs one object at start-up; until then, and after it withdraws,
// Current() is a default T whose requests do nothing. The installed object is
// not owned here and must outlive its use (the layers install objects with
// static storage). Used from the main thread only.
namespace GameClient {

template <class T>
class Installable {
public:
    // The installed object, else a T that does nothing.
    static T& Current() {
        static T none;
        return installed_ ? *installed_ : none;
    }
    // Installs `object` (null: back to nothing); answers the one it replaces.
    static T* Install(T* object) {
        T* previous = installed_;
        installed_ = object;
        return previous;
    }

private:
    static inline T* installed_ = nullptr;
};

}  // namespace GameClient
