#include "print/CCsvPageDevice.h"

#include "base/CBeloebFormat.h"
#include "base/CsvTekst.h"

#include <algorithm>
#include <map>

namespace {
// Long enough for every row of the largest report on one sheet (about 400,000 rows).
constexpr int kArkLaengdeMm = 2000000;

std::string Trim(const std::string& tekst)
{
    const size_t start = tekst.find_first_not_of(' ');
    if (start == std::string::npos)
        return "";
    return tekst.substr(start, tekst.find_last_not_of(' ') - start + 1);
}

// "1.234,50", "-0,75", "12.000": digits in groups of three with points between them,
// and decimals after a comma.
bool ErBeloeb(const std::string& tekst)
{
    size_t i = tekst.empty() || tekst[0] != '-' ? 0 : 1;
    const size_t heltalStart = i;
    size_t gruppe = 0;
    bool harPunkt = false;
    for (; i < tekst.size() && tekst[i] != ','; ++i) {
        if (tekst[i] == '.') {
            if (gruppe == 0 || (harPunkt && gruppe != 3) || (!harPunkt && gruppe > 3))
                return false;
            harPunkt = true;
            gruppe = 0;
        } else if (tekst[i] >= '0' && tekst[i] <= '9') {
            ++gruppe;
        } else {
            return false;
        }
    }
    if (i == heltalStart || gruppe == 0 || (harPunkt && gruppe != 3))
        return false;
    if (i == tekst.size())
        return true;
    if (i + 1 == tekst.size())
        return false;
    for (++i; i < tekst.size(); ++i)
        if (tekst[i] < '0' || tekst[i] > '9')
            return false;
    return true;
}

std::string CsvFelt(const std::string& celle)
{
    if (celle.find_first_of(";\"\r\n") == std::string::npos)
        return celle;
    std::string ud = "\"";
    for (char c : celle) {
        if (c == '"')
            ud += '"';
        ud += c;
    }
    return ud + "\"";
}

// Where the texts of one column start (left-aligned) or end (right-aligned).
struct Anker {
    bool hoejre = false;
    int pos = 0;
    bool operator<(const Anker& o) const { return hoejre != o.hoejre ? hoejre < o.hoejre : pos < o.pos; }
};
} // namespace

CCsvPageDevice::CCsvPageDevice(int widthMm, int dpi) : m_maal(widthMm, kArkLaengdeMm, dpi) {}

void CCsvPageDevice::SetFonts(const std::string& face, int normalPoints, int headingPoints)
{
    m_maal.SetFonts(face, normalPoints, headingPoints);
}

void CCsvPageDevice::SetAmountPoints(int points)
{
    m_maal.SetAmountPoints(points);
}

int CCsvPageDevice::TextWidth(PageFont font, const std::string& text)
{
    return m_maal.TextWidth(font, text);
}

int CCsvPageDevice::CharHeight(PageFont font)
{
    return m_maal.CharHeight(font);
}

void CCsvPageDevice::DrawText(PageFont font, int x, int y, const std::string& text)
{
    // The page number stands at the foot of the endless sheet.
    if (y > PageHeight() / 2)
        return;
    m_stykker.push_back({x, x + m_maal.TextWidth(font, text), y, false, text});
}

void CCsvPageDevice::DrawRightAligned(PageFont font, int x, int y, int right, const std::string& text)
{
    (void)font;
    if (y > PageHeight() / 2)
        return;
    m_stykker.push_back({x, right, y, true, text});
}

std::vector<std::vector<std::string>> CCsvPageDevice::Rows() const
{
    // Each anchor's narrowest text marks the part of the sheet the column surely covers;
    // the widest would not do, as a heading or a total may run on across the next columns.
    std::map<Anker, std::pair<int, int>> spaend;
    auto ankerAf = [](const Stykke& s) { return Anker{s.hoejrestillet, s.hoejrestillet ? s.hoejre : s.x}; };
    for (const Stykke& s : m_stykker) {
        if (Trim(s.tekst).empty())
            continue;
        const Anker a = ankerAf(s);
        const int bredde = std::max(1, s.hoejre - s.x);
        auto [it, ny] = spaend.try_emplace(a, s.x, s.hoejre);
        if (!ny && bredde < it->second.second - it->second.first)
            it->second = {s.x, s.hoejre};
        if (it->second.second <= it->second.first)
            it->second.second = it->second.first + 1;
    }

    // Anchors from left to right; one whose span starts inside the span of the anchor
    // that began a column belongs to that column. The column keeps the span of its first
    // anchor, so that a wrapped remark under the names cannot carry the names on into
    // the dates.
    std::vector<std::pair<std::pair<int, int>, Anker>> orden;
    for (const auto& [a, s] : spaend)
        orden.push_back({s, a});
    std::sort(orden.begin(), orden.end(), [](const auto& a, const auto& b) {
        return a.first.first != b.first.first ? a.first.first < b.first.first : a.first.second < b.first.second;
    });
    std::map<Anker, int> kolonne;
    int antal = 0;
    int slut = 0;
    for (const auto& [s, a] : orden) {
        if (antal == 0 || s.first >= slut) {
            ++antal;
            slut = s.second;
        }
        kolonne[a] = antal - 1;
    }

    std::vector<const Stykke*> sorteret;
    for (const Stykke& s : m_stykker)
        if (!Trim(s.tekst).empty())
            sorteret.push_back(&s);
    std::stable_sort(sorteret.begin(), sorteret.end(),
                     [](const Stykke* a, const Stykke* b) { return a->y != b->y ? a->y < b->y : a->x < b->x; });

    std::vector<std::vector<std::string>> raekker;
    for (size_t i = 0; i < sorteret.size();) {
        std::vector<std::string> raekke(static_cast<size_t>(antal));
        const int y = sorteret[i]->y;
        for (; i < sorteret.size() && sorteret[i]->y == y; ++i) {
            std::string& celle = raekke[static_cast<size_t>(kolonne[ankerAf(*sorteret[i])])];
            celle += (celle.empty() ? "" : " ") + Trim(sorteret[i]->tekst);
        }
        raekker.push_back(std::move(raekke));
    }
    return raekker;
}

std::string CCsvPageDevice::CsvCelle(const std::string& tekst)
{
    // A text a spreadsheet would run as a formula is marked as text; an amount, negative
    // ones too, stays a number.
    double beloeb = 0.0;
    if (!ErBeloeb(tekst) || !LaesDanskTal(tekst, beloeb))
        return CsvTekstCelle(tekst);
    const size_t komma = tekst.find(',');
    const int decimaler = komma == std::string::npos ? 0 : static_cast<int>(tekst.size() - komma - 1);
    std::string ud = FormatFixed(beloeb, decimaler);
    std::replace(ud.begin(), ud.end(), '.', ',');
    return ud;
}

std::string CCsvPageDevice::Csv() const
{
    std::string ud = "\xEF\xBB\xBF";
    for (const std::vector<std::string>& raekke : Rows()) {
        for (size_t k = 0; k < raekke.size(); ++k) {
            if (k > 0)
                ud += ';';
            ud += CsvFelt(CsvCelle(raekke[k]));
        }
        ud += "\r\n";
    }
    return ud;
}
