// An asset read back from the database whatever its rows hold: any type in any
// field (NULL, whole number, floating point, text), any dates and amounts, any
// number of runs and months. Load either refuses the asset, or gives one whose
// values lie within the program's limits; the engine then computes it within
// the longest schedule, and the company's check names exactly the assets Load
// refuses for their values.
#include "FuzzDb.h"

#include "assets/AktivKontrol.h"
#include "assets/CAfskrivBeregning.h"
#include "assets/CAktivTabel.h"
#include "base/FeltGraenser.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {
void Tjek(bool ok)
{
    if (!ok)
        std::abort();
}

// Reads values off the input, one type byte and then the value's bytes.
class Laeser {
public:
    Laeser(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool Tom() const { return m_pos >= m_size; }
    uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    DbValue Vaerdi()
    {
        switch (Byte() % 5) {
        case 0:
            return DbValue();
        case 1: {
            std::int64_t v = 0;
            Kopi(&v, sizeof v);
            return DbValue(v);
        }
        case 2: {
            double v = 0;
            Kopi(&v, sizeof v);
            return std::isnan(v) ? DbValue() : DbValue(v);
        }
        case 3: {
            std::string s;
            for (size_t n = Byte() % 24; n > 0 && !Tom(); --n)
                s += static_cast<char>(Byte());
            return DbValue(s);
        }
        default:
            // Small numbers, where the sound values lie.
            return DbValue(static_cast<std::int64_t>(static_cast<int8_t>(Byte())));
        }
    }

private:
    void Kopi(void* ud, size_t n)
    {
        std::memset(ud, 0, n);
        const size_t k = std::min(n, m_size - std::min(m_pos, m_size));
        std::memcpy(ud, m_data + m_pos, k);
        m_pos += k;
    }
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

void Indsaet(CDbSession& s, const std::string& tabel, const std::vector<std::string>& felter,
             const std::vector<DbValue>& vaerdier)
{
    std::string sql = "INSERT INTO " + tabel + " (", marks;
    for (size_t i = 0; i < felter.size(); ++i) {
        sql += (i ? ", " : "") + felter[i];
        marks += i ? ", ?" : "?";
    }
    DbStatement st(s.Db(), sql + ") VALUES (" + marks + ")");
    Tjek(st.Ok() && st.BindAll(vaerdier) == 0);
    st.Step();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzDb& db = FuzzDb::Get();
    CDbSession& s = db.Session();
    s.Db().Exec("DELETE FROM aktiv; DELETE FROM aktion; DELETE FROM afskriv; DELETE FROM tidl_afskriv");
    Laeser l(data, size);

    // The asset row: its id and company fixed, every other field from the input.
    const std::vector<std::string> aktivFelter = {"koebt",   "solgt",   "fkoebt",    "fsolgt",    "ftab",
                                                  "navn",    "nr",      "scrap",     "ejafskriv", "metode",
                                                  "princip", "levetid", "hovedaktiv"};
    std::vector<DbValue> v = {DbValue(std::int64_t(1)), DbValue(std::int64_t(db.firmaid))};
    for (size_t i = 0; i < aktivFelter.size(); ++i)
        v.push_back(l.Vaerdi());
    std::vector<std::string> felter = {"id", "firmaid"};
    felter.insert(felter.end(), aktivFelter.begin(), aktivFelter.end());
    Indsaet(s, "aktiv", felter, v);

    // Rows of the dependent tables, as many as the input gives, the table chosen per row.
    while (!l.Tom()) {
        const uint8_t hvad = l.Byte() % 3;
        if (hvad == 0) {
            Indsaet(s, "aktion", {"aktivid", "type", "tid", "beloeb", "refid", "bIndgaar", "bBevarLevetid"},
                    {DbValue(std::int64_t(1)), l.Vaerdi(), l.Vaerdi(), l.Vaerdi(), DbValue(std::int64_t(-1)),
                     l.Vaerdi(), l.Vaerdi()});
        } else if (hvad == 1) {
            Indsaet(s, "afskriv", {"aktivid", "anskaf", "afskriv", "afskrest", "bogf", "md", "aar", "antal"},
                    {DbValue(std::int64_t(1)), l.Vaerdi(), l.Vaerdi(), l.Vaerdi(), l.Vaerdi(), l.Vaerdi(), l.Vaerdi(),
                     l.Vaerdi()});
        } else {
            Indsaet(s, "tidl_afskriv", {"aktivid", "aar", "afskriv"},
                    {DbValue(std::int64_t(1)), l.Vaerdi(), l.Vaerdi()});
        }
    }

    CAktivTabel tabel(s);
    CAktiv aktiv;
    const bool laest = tabel.Load(1, aktiv);
    const std::vector<std::string> ulaeselige = tabel.Ulaeselige(db.firmaid);
    // The company's check and Load agree on an asset refused for its values.
    Tjek(ulaeselige.empty() == tabel.LagretFejlTekst().empty());
    if (!laest)
        return 0;
    Tjek(AktivRaekkeFejl(aktiv).empty());
    for (const CAktion& x : aktiv.aktioner)
        Tjek(AktionFejl(x).empty());
    for (const CTidlAfskriv& t : aktiv.tidlAfskriv)
        Tjek(TidlAfskrivFejl(t).empty());
    Tjek(static_cast<long>(aktiv.linjer.size()) <= kMaksForloebMaaneder);

    // The engine computes such an asset within the longest schedule.
    if (!CAfskrivBeregning::Mangler(aktiv).empty() || aktiv.princip == CAktiv::Ingen)
        return 0;
    auto engine = CAfskrivBeregning::Lav(aktiv.metode);
    engine->Init(aktiv, 0);
    engine->Beregn();
    Tjek(static_cast<long>(aktiv.linjer.size()) <= kMaksForloebMaaneder);
    return 0;
}
