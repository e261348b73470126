#pragma once

#include <QObject>
#include <QString>

#include <map>

// The one document every window shows. It is never loaded or saved. It carries
// which company, and which of its assets, the next window opened is to show, and
// it announces every change of stored data, and the names the user has edited
// but not yet stored: code that changes data says so here and knows no window;
// each window that shows such data listens and refreshes what it shows. Ids
// are database ids; a company id of -1 in GrupperAendret means the common groups.
class CRavnikDoc : public QObject {
    Q_OBJECT
public:
    long firmaId = -1;
    // -1: the asset window shows the company's last asset.
    long aktivId = -1;

    void SetNavigation(long firma, long aktiv)
    {
        firmaId = firma;
        aktivId = aktiv;
    }

    // The fiscal year and the period (its index in the period list) last chosen in the
    // reports window, per company id, kept while the program runs and never stored: the
    // window opened again, or the company chosen again, starts where the user left it.
    struct UdskriftPeriode {
        int aar = 0;
        int periode = 0;
    };
    std::map<long, UdskriftPeriode> udskriftPerioder;

    // On while a change stored by another program on the server is announced,
    // with who made it; off for this program's own changes.
    bool fraAndre = false;
    QString aendretAf;
    // A field's mark when it keeps what the user typed over a change made elsewhere.
    QString BevaretTekst() const
    {
        const QString hvem = fraAndre && !aendretAf.isEmpty() ? QStringLiteral("Ændret af ") + aendretAf
                                                              : QStringLiteral("Ændret andetsteds");
        return hvem + QStringLiteral(" – din indtastning er bevaret");
    }

signals:
    void FirmaOprettet(long firmaId);
    // Name, fiscal period, note or other fields of the company row.
    void FirmaAendret(long firmaId);
    void FirmaSlettet(long firmaId);
    // The company window's name and fiscal start month as the user left them,
    // before they are saved (that happens when the window is left).
    void FirmaRedigeret(long firmaId, const QString& navn, int regnskabsmd);

    void AktivOprettet(long firmaId, long aktivId);
    // The asset's row, actions, schedule, earlier years or tax years.
    void AktivAendret(long firmaId, long aktivId);
    void AktivSlettet(long firmaId, long aktivId);
    // The asset's number and name as the user left them on the master-data
    // page, before the asset is stored (that happens when the asset is left).
    void AktivRedigeret(long firmaId, long aktivId, long nr, const QString& navn);
    // Many assets of a company at once (a new tax year for all, a recalculation).
    void AktiverAendret(long firmaId);

    // Groups, subgroups or account numbers of a company (-1: the common ones,
    // which every company that uses them sees).
    void GrupperAendret(long firmaId);
};
