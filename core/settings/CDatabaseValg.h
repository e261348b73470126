#pragma once

#include <string>
#include <string_view>
#include <vector>

// Which database the desktop program opens: the local file ravnik.mdb in the
// module folder, or a register on a PostgreSQL server. Kept in database.conf
// beside settings.dat, as lines "name=value" with the values percent-encoded.
// No password is ever part of it: the server's password comes from libpq's own
// sources or is asked for at start-up and kept in memory only.
class CDatabaseValg {
public:
    enum class Art { Fil, Server };

    Art art = Art::Fil;
    // The server's name or address; an IPv6 address as it is, without brackets;
    // a folder (starting with "/") for the server's Unix socket.
    std::string vaert;
    int port = kStandardPort;
    std::string database;
    std::string bruger;
    std::string sslmode = kStandardSsl;

    static constexpr int kStandardPort = 5432;
    static constexpr const char* kStandardSsl = "prefer";
    static constexpr const char* kFilnavn = "database.conf";
    // The SSL modes offered, weakest first.
    static const std::vector<std::string>& SslTilstande();

    // The connection address of the server: postgresql://user@host:port/database?sslmode=...
    // Every part is percent-encoded, so that no character of a name can change
    // what the address says. Never holds a password.
    std::string Uri() const;
    // host:port/database, for the status bar.
    std::string Visning() const;
    // Why the server fields cannot make an address ("" when they can).
    std::string Mangel() const;

    std::string TilTekst() const;
    // Unknown names and unreadable values are passed over; what is missing keeps
    // its default.
    static CDatabaseValg FraTekst(std::string_view tekst);
    // A missing or unreadable file: the local file.
    static CDatabaseValg Load(const std::string& sti);
    // Written as every file is (CUdFil). False, with the reason in fejl, when not written.
    bool Save(const std::string& sti, std::string* fejl = nullptr) const;

    bool operator==(const CDatabaseValg&) const = default;
};

// Every byte but the letters, digits and "-._~" as %XX.
std::string ProcentKod(std::string_view tekst);
// %XX back to its byte; a "%" without two hex digits stays as it is.
std::string ProcentAfkod(std::string_view tekst);
