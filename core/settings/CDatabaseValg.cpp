/*
 * Moves a database choice between its members, the text of database.conf and a PostgreSQL
 * connection URI. One percent-encoding is used for values in the file and for parts of the URI, so
 * that "=", a line break or "@" in a name cannot change the structure around it. FraTekst starts
 * from the defaults, takes known names line by line, and falls back to the local file when Mangel
 * finds the server fields incomplete.
 */
#include "settings/CDatabaseValg.h"

#include "base/CUdFil.h"

#include <algorithm>
#include <charconv>
#include <fstream>

namespace {
// The unreserved characters of URIs (RFC 3986); every other byte is percent-encoded.
bool Ureserveret(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

int HexVaerdi(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Names of the lines in database.conf; FraTekst matches them exactly, letter case included.
const char* const kArt = "type";
const char* const kVaert = "host";
const char* const kPort = "port";
const char* const kDatabase = "database";
const char* const kBruger = "bruger";
const char* const kSsl = "sslmode";
} // namespace

std::string ProcentKod(std::string_view tekst)
{
    static const char* const hex = "0123456789ABCDEF";
    std::string ud;
    ud.reserve(tekst.size());
    for (const char tegn : tekst) {
        const auto c = static_cast<unsigned char>(tegn);
        if (Ureserveret(c)) {
            ud.push_back(tegn);
        } else {
            ud.push_back('%');
            // Upper-case hex of each byte: a space becomes %20, and the UTF-8 bytes of ø become
            // %C3%B8.
            ud.push_back(hex[c >> 4]);
            ud.push_back(hex[c & 0xF]);
        }
    }
    return ud;
}

std::string ProcentAfkod(std::string_view tekst)
{
    std::string ud;
    ud.reserve(tekst.size());
    for (size_t i = 0; i < tekst.size(); ++i) {
        // i + 2 < size needs both digits to be present: "%41" gives "A", a trailing "%4" is copied
        // as it is, and lower-case digits are accepted too.
        if (tekst[i] == '%' && i + 2 < tekst.size() && HexVaerdi(tekst[i + 1]) >= 0 && HexVaerdi(tekst[i + 2]) >= 0) {
            ud.push_back(static_cast<char>(HexVaerdi(tekst[i + 1]) * 16 + HexVaerdi(tekst[i + 2])));
            i += 2;
        } else {
            ud.push_back(tekst[i]);
        }
    }
    return ud;
}

const std::vector<std::string>& CDatabaseValg::SslTilstande()
{
    static const std::vector<std::string> tilstande = {"disable", "prefer", "require", "verify-full"};
    return tilstande;
}

std::string CDatabaseValg::Uri() const
{
    std::string uri = "postgresql://";
    if (!bruger.empty())
        uri += ProcentKod(bruger) + "@";
    // An IPv6 address goes in brackets, where its colons say nothing about the
    // port; everything else of it is encoded as any name is.
    if (vaert.find(':') != std::string::npos) {
        // For example "::1" becomes "[::1]", while a "%" in the host is still encoded as %25.
        std::string adr;
        for (const char c : vaert)
            adr += c == ':' ? std::string(1, c) : ProcentKod(std::string_view(&c, 1));
        uri += "[" + adr + "]";
    } else {
        uri += ProcentKod(vaert);
    }
    uri += ":" + std::to_string(port) + "/" + ProcentKod(database) + "?sslmode=" + ProcentKod(sslmode);
    return uri;
}

std::string CDatabaseValg::Visning() const
{
    // Only for display, so nothing is encoded here.
    const std::string v = vaert.find(':') != std::string::npos ? "[" + vaert + "]" : vaert;
    return v + ":" + std::to_string(port) + "/" + database;
}

std::string CDatabaseValg::Mangel() const
{
    // The first failing check gives the message, so an empty host is reported before an empty
    // database.
    if (vaert.empty())
        return "Skriv navnet eller adressen på databaseserveren.";
    if (database.empty())
        return "Skriv navnet på databasen.";
    if (port < 1 || port > 65535)
        return "Porten skal være et tal fra 1 til 65535.";
    const auto& ssl = SslTilstande();
    if (std::find(ssl.begin(), ssl.end(), sslmode) == ssl.end())
        return "Ukendt SSL-tilstand: " + sslmode;
    return "";
}

std::string CDatabaseValg::TilTekst() const
{
    // The server's fields stay when the local file is chosen, so that the
    // dialog offers them again.
    std::string ud = "# Kvedra: den database programmet åbner (aldrig en adgangskode)\n";
    auto linje = [&ud](const char* navn, const std::string& vaerdi) {
        // Encoding keeps "=" and line breaks of a value inside its line: "a=b" is written as
        // "a%3Db".
        ud += std::string(navn) + "=" + ProcentKod(vaerdi) + "\n";
    };
    linje(kArt, art == Art::Server ? "server" : "fil");
    linje(kVaert, vaert);
    linje(kPort, std::to_string(port));
    linje(kDatabase, database);
    linje(kBruger, bruger);
    linje(kSsl, sslmode);
    return ud;
}

CDatabaseValg CDatabaseValg::FraTekst(std::string_view tekst)
{
    CDatabaseValg v;
    size_t pos = 0;
    while (pos < tekst.size()) {
        size_t slut = tekst.find('\n', pos);
        if (slut == std::string_view::npos)
            slut = tekst.size();
        std::string_view linje = tekst.substr(pos, slut - pos);
        // After the last line pos passes the size and the loop ends, so a final line without a
        // newline is still read.
        pos = slut + 1;
        if (!linje.empty() && linje.back() == '\r')
            linje.remove_suffix(1);
        const size_t lig = linje.find('=');
        // Empty lines, lines starting with "#" and lines without "=" are passed over; when a name
        // repeats, the last line wins.
        if (linje.empty() || linje.front() == '#' || lig == std::string_view::npos)
            continue;
        const std::string_view navn = linje.substr(0, lig);
        const std::string vaerdi = ProcentAfkod(linje.substr(lig + 1));
        if (navn == kArt) {
            if (vaerdi == "server")
                v.art = Art::Server;
            else if (vaerdi == "fil")
                v.art = Art::Fil;
        } else if (navn == kVaert) {
            v.vaert = vaerdi;
        } else if (navn == kPort) {
            int p = 0;
            const auto [slutPtr, ec] = std::from_chars(vaerdi.data(), vaerdi.data() + vaerdi.size(), p);
            // The whole value must parse and lie in range, so "5432x" or "70000" leaves the port
            // as it was.
            if (ec == std::errc() && slutPtr == vaerdi.data() + vaerdi.size() && p >= 1 && p <= 65535)
                v.port = p;
        } else if (navn == kDatabase) {
            v.database = vaerdi;
        } else if (navn == kBruger) {
            v.bruger = vaerdi;
        } else if (navn == kSsl) {
            const auto& ssl = SslTilstande();
            if (std::find(ssl.begin(), ssl.end(), vaerdi) != ssl.end())
                v.sslmode = vaerdi;
        }
    }
    // A server choice whose fields cannot make an address opens the file.
    if (v.art == Art::Server && !v.Mangel().empty())
        v.art = Art::Fil;
    return v;
}

CDatabaseValg CDatabaseValg::Load(const std::string& sti)
{
    std::ifstream ind(sti, std::ios::binary);
    if (!ind)
        return {};
    // A choice is a few lines; anything larger is not one of ours.
    std::string tekst(64 * 1024, '\0');
    ind.read(tekst.data(), static_cast<std::streamsize>(tekst.size()));
    // gcount gives the bytes actually read; nothing after the first 64 KiB is read.
    tekst.resize(static_cast<size_t>(ind.gcount()));
    return FraTekst(tekst);
}

bool CDatabaseValg::Save(const std::string& sti, std::string* fejl) const
{
    std::string aarsag;
    if (SkrivUdFil(sti, TilTekst(), {}, aarsag))
        return true;
    // fejl may be null; the reason from SkrivUdFil is copied only when fejl is given.
    if (fejl)
        *fejl = aarsag;
    return false;
}
