/*
 * Builds a ReportRun that draws a made-up asset list through a CUdskrift. The returned lambda
 * captures only the asset count, so every call draws the same report again from its title. Each
 * write call is given the page counter side and the target page maalside, and CUdskrift handles
 * the page breaks. Column edges come from measured text widths. The nested amounts helper writes
 * five fields: four end at p[3] to p[6], and the last ends at the printable width, which closes
 * the line.
 */
#pragma once

#include "base/CBeloebFormat.h"
#include "print/CUdskrift.h"
#include "print/PrintCycle.h"

#include <array>
#include <string>

// A small asset list built from made-up data that uses every part of the page writer:
// title, header line, the report's own column header with the repeated block of kind 2,
// right-aligned amount columns, sub-asset lines with a sum line, a wrapped remark with a
// long word, rules and totals.
inline ReportRun SyntheticAssetList(int antalAktiver)
{
    // Captured by value, so the run can be called any number of times after SyntheticAssetList
    // returns.
    return [antalAktiver](CUdskrift& u, int& side, int maalside) {
        // The title gets true only when the target page is page 1.
        u.WriteTitle("Aktivliste for 2024", maalside == 1);
        u.WriteLine("Testfirma ApS\tUdskrevet kl. 9:30 den 2/1 2025", side, maalside, 0);
        u.Advance(1);

        // p[1] ends a column as wide as "123456 ", p[2] ends the name column, and s ends the date
        // column. W - s is split into five equal steps: p[3] to p[6] sit at the first four, and
        // the fifth field ends at W. With 25-pixel characters and W = 1900: p[1] = 175, p[2] =
        // 700, s = 925, step = 195, p[3] = 1120, p[6] = 1705.
        const int W = u.PrintableWidth();
        std::array<int, 10> p{};
        p[0] = 0;
        p[1] = u.TextWidth("123456 ");
        p[2] = p[1] + u.TextWidth("En traktor og en plov");
        const int s = p[2] + u.TextWidth(" 12/12-04");
        const double step = (W - s) * 0.2;
        p[3] = static_cast<int>(s + step);
        for (int k = 4; k <= 6; ++k)
            p[k] = static_cast<int>(p[k - 1] + step);

        // Two header lines. A piece given a right edge leaves the line open, and the last piece,
        // with none, ends the line at the printable width. Text after a tab is right-aligned,
        // while "købsdato", with no tab, starts at p[2]. The pieces are the ones the kind-2 block
        // repeats from page 2 on.
        u.WriteLine("\tanskaffelses-", side, maalside, 0, p[3]);
        u.WriteLine("\topskrivning", side, maalside, 0, p[4]);
        u.WriteLine("\taf-/nedskre-", side, maalside, 0, p[5]);
        u.WriteLine("\tperiodens ", side, maalside, 0, p[6]);
        u.WriteLine("\tbogført vær-", side, maalside, 0);
        u.WriteLine("købsdato", side, maalside, p[2], p[3]);
        u.WriteLine("\tsum ultimo", side, maalside, 0, p[3]);
        u.WriteLine("\tultimo", side, maalside, 0, p[4]);
        u.WriteLine("\tvet primo ", side, maalside, 0, p[5]);
        u.WriteLine("\taf-/nedskriv.", side, maalside, 0, p[6]);
        u.WriteLine("\tdi ultimo", side, maalside, 0);
        u.Advance(0.5);
        // Registers the repeated block of kind 2 with these edges. The page-1 header above is
        // written by hand.
        u.SetHeaderColumns(2, p);

        u.WriteLine("MATERIELLE AKTIVER", side, maalside, 0);
        u.Advance(0.5);

        // sum adds each asset's amount plus 250 for every asset that has a sub-asset line, so the
        // totals equal the main rows.
        CBeloebFormat fmt;
        double sum = 0;
        // Five fields from one base: the base, zero, 20 %, 10 % and 70 %. A base of 1000.5 gives
        // 1000.5, 0, 200.1, 100.05 and 700.35.
        auto amounts = [&](double grundbeloeb) {
            u.WriteLine("\t" + fmt.Format(grundbeloeb), side, maalside, 0, p[3]);
            u.WriteLine("\t" + fmt.Format(0), side, maalside, 0, p[4]);
            u.WriteLine("\t" + fmt.Format(grundbeloeb * 0.2), side, maalside, 0, p[5]);
            u.WriteLine("\t" + fmt.Format(grundbeloeb * 0.1), side, maalside, 0, p[6]);
            u.WriteLine("\t" + fmt.Format(grundbeloeb * 0.7), side, maalside, 0);
        };
        for (int nr = 1; nr <= antalAktiver; ++nr) {
            // The half unit keeps decimals in every amount; nr 3 gives 3000.5.
            const double beloeb = 1000.0 * nr + 0.5;
            u.WriteLine(std::to_string(nr), side, maalside, p[0], p[1]);
            u.WriteLine("Maskine nr. " + std::to_string(nr), side, maalside, p[1], p[2]);
            // The last digit of the date text cycles with nr % 5.
            u.WriteLine("15/03-2" + std::to_string(nr % 5), side, maalside, p[2], p[3]);
            amounts(beloeb);
            sum += beloeb;
            // Every fourth asset gets a sub-asset line of 250, a flush rule from s to W, and a sum
            // line of beloeb + 250. Only 250 is added to sum, because beloeb is already in it.
            if (nr % 4 == 0) {
                u.WriteLine(std::to_string(nr), side, maalside, p[0], p[1]);
                u.WriteLine(" + opskrivning", side, maalside, p[1], p[2]);
                amounts(250.0);
                u.RuleSpan(side, maalside, s, W, true);
                u.WriteLine(std::to_string(nr), side, maalside, p[0], p[1]);
                u.WriteLine("Maskine " + std::to_string(nr) + " ialt", side, maalside, p[1], p[2]);
                amounts(beloeb + 250.0);
                sum += 250.0;
            }
            // Every seventh asset gets a remark. The label ends at W, and the wrapped text starts
            // at the label's width. It holds a word too long for any line and a CRLF that forces a
            // new line. Asset 28 gets both extras.
            if (nr % 7 == 0) {
                u.WriteLine("Bemærkning:\t", side, maalside, 0, W);
                u.WriteLine("Står i hal 2 sammen med reservedelene; serviceaftalen har "
                            "kontraktnummerXYZ-1234567890-ABCDEFGHIJKLMNOPQRSTUVWXYZ-0123456789 og fornyes hvert "
                            "år\r\nNy linje efter linjeskift\t",
                            side, maalside, u.TextWidth("Bemærkning: "), W, true);
                u.Advance(1);
            }
        }
        // Closing block: a rule lowered a quarter line, the total label ending at p[3] with the
        // summed fields, a full-width rule, and the grand total.
        u.Advance(0.25);
        u.RuleSpan(side, maalside, s, W, false);
        u.WriteLine("MATERIELLE AKTIVER IALT\t", side, maalside, 0, p[3]);
        amounts(sum);
        u.Rule(side, maalside);
        u.Advance(1);
        u.WriteLine("Ialt\t" + fmt.Format(sum), side, maalside, 0);
    };
}
