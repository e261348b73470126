#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

// A delimited text file as spreadsheets write it: the character set (UTF-8
// with or without byte order mark, UTF-16 with its byte order mark, else
// Windows-1252), the separator (the one a first line "sep=;" names, else ";",
// "," or TAB, whichever the first line uses most outside quotes), quoted fields
// with "" for a quote inside, CR LF or LF line ends. Every text comes out as
// UTF-8; each record keeps the file line it starts on.
class CCsvFil {
public:
    struct Raekke {
        long linje = 0; // the file line the record starts on, from 1
        std::vector<std::string> felter;
    };

    // Splits the file's bytes into records. False, with the line and the
    // reason in Fejl(), when a quoted field is never closed.
    bool Laes(const std::string& bytes);
    // The same, handing each record to `raekke` as it is read instead of
    // keeping it; reading stops when `raekke` returns false.
    bool LaesRaekker(const std::string& bytes, const std::function<bool(Raekke&)>& raekke);

    const std::vector<Raekke>& Raekker() const { return m_raekker; }
    // Hands the records over, leaving none behind, so that a reader can keep
    // their fields without a copy.
    std::vector<Raekke> TagRaekker() { return std::move(m_raekker); }
    char Separator() const { return m_separator; }
    // Whether the bytes were not UTF-8 and were read as Windows-1252.
    bool Windows1252() const { return m_windows1252; }
    long FejlLinje() const { return m_fejlLinje; }
    const std::string& Fejl() const { return m_fejl; }

    // One field for a file with this separator: quoted when it holds the
    // separator, a quote or a line end.
    static std::string Felt(const std::string& tekst, char separator);
    // A whole line of fields, ended by CR LF.
    static std::string Linje(const std::vector<std::string>& felter, char separator);
    // The byte order mark the program writes first, so that spreadsheets read UTF-8.
    static constexpr const char* kBom = "\xEF\xBB\xBF";

private:
    std::vector<Raekke> m_raekker;
    char m_separator = ';';
    bool m_windows1252 = false;
    long m_fejlLinje = 0;
    std::string m_fejl;
};
