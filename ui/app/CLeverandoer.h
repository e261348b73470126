#pragma once

// The maker's addresses, shown in the about box. Changed here for a build
// that is handed out by another supplier.
struct CLeverandoer {
    static constexpr const char* kHjemmeside = "www.kvedra.dk";
    static constexpr const char* kHjemmesideMaal = "http://www.kvedra.dk";
    static constexpr const char* kEpost = "info@kvedra.dk";
    static constexpr const char* kEpostMaal = "mailto:info@kvedra.dk";
};
