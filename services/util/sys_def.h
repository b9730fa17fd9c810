#pragma once
// Well-known folders of the boot and update layer.
#include <string>

class SysDef {
public:
    // The update folder, with a trailing "/": on the desktop the game's data
    // folder (the streaming-assets folder) + "/update/". Files downloaded or
    // placed there (a newer "Shielded_words.txt") win over the shipped ones.
    static std::string PERSISTENT_RES_URL();
};
