#pragma once

// The one document every window shows. It is never loaded or saved; it only
// carries which company, and which of its assets, the next window opened is
// to show.
class CRavnikDoc {
public:
    long firmaId = -1;
    // -1: the asset window shows the company's last asset.
    long aktivId = -1;

    void SetNavigation(long firma, long aktiv)
    {
        firmaId = firma;
        aktivId = aktiv;
    }
};
