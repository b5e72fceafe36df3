// What the game-select dialog asks of the main window.
#pragma once

#include <cstdint>

class Form1Services {
public:
    virtual void StartGame() = 0;
    // The stage's stored solved flag: -1 solved, 0 not; any other stored value as it stands.
    virtual std::int16_t DataFileCheck(std::int16_t GT, std::int16_t GL, std::int16_t GS) = 0;
    // Clears the stage's solved flag; false when it could not be stored (already reported to the player).
    virtual bool WriteDataFalse(std::int16_t GT, std::int16_t GL, std::int16_t GS) = 0;

protected:
    ~Form1Services() = default;
};
