#pragma once

#include "print/CTextPageDevice.h"
#include "print/IPageDevice.h"

#include <string>
#include <vector>

// Turns a report into a spreadsheet: one row per printed row, one column per column of
// the report. A spreadsheet has no pages, so the report is laid out on a single sheet as
// wide as the paper and too long to ever break: no column header is repeated and the
// only page number, far below the last row, is left out. Texts drawn at the same y form
// a row. A column is where texts start (a left-aligned text's x) or where they end (the
// edge of a right-aligned amount); two such places whose shortest texts overlap are one
// column, so that a column word set against the edge joins the texts under it. Lines are
// not kept. Measures like the text page device.
class CCsvPageDevice : public IPageDevice {
public:
    explicit CCsvPageDevice(int widthMm = 210, int dpi = 254);

    // The rows with their cells; every row has one cell per column, blank where the row
    // has nothing, and cells hold the texts as printed, without blanks at either end.
    std::vector<std::vector<std::string>> Rows() const;
    // The rows as a CSV file for a Danish spreadsheet: UTF-8 with a byte order mark,
    // ";" between cells, CR LF after each row, a cell with ";", a quote or a line break in
    // quotes (a quote doubled inside). Amounts are written as plain numbers with a
    // decimal comma and no thousands points ("1234,50").
    std::string Csv() const;
    // A printed amount ("1.234,50", "-0,75") as a spreadsheet reads it ("1234,50");
    // any other text as it is, with a leading apostrophe when a spreadsheet would run it
    // as a formula ("=A1", "-heraf").
    static std::string CsvCelle(const std::string& tekst);

    void SetFonts(const std::string& face, int normalPoints, int headingPoints) override;
    void SetAmountPoints(int points) override;
    int TextWidth(PageFont font, const std::string& text) override;
    int CharHeight(PageFont font) override;
    void DrawText(PageFont font, int x, int y, const std::string& text) override;
    void DrawRightAligned(PageFont font, int x, int y, int right, const std::string& text) override;
    void DrawLine(int, int, int, int) override {}
    int PageWidth() override { return m_maal.PageWidth(); }
    int PageHeight() override { return m_maal.PageHeight(); }
    int PageWidthMm() override { return m_maal.PageWidthMm(); }
    int PageHeightMm() override { return m_maal.PageHeightMm(); }
    int ResolutionX() override { return m_maal.ResolutionX(); }
    int ResolutionY() override { return m_maal.ResolutionY(); }
    void BeginPage() override {}
    void EndPage() override {}

private:
    struct Stykke {
        int x = 0;
        int hoejre = 0; // where the text ends
        int y = 0;
        bool hoejrestillet = false;
        std::string tekst;
    };

    CTextPageDevice m_maal;
    std::vector<Stykke> m_stykker;
};
