#pragma once

#include <QIcon>

// The program's pictures, drawn in code so the program carries no image files:
// the program icon and the three toolbar buttons.
class CIkoner {
public:
    static QIcon Program();
    static QIcon Virksomheder();
    static QIcon Aktiver();
    static QIcon Udskrifter();
    // Toolbar buttons are 32 x 15 pixels.
    static constexpr int kKnapBredde = 32;
    static constexpr int kKnapHoejde = 15;
};
