#pragma once

#include "PdfValg.h"

#include <QDateTime>

#include <memory>

class QIODevice;
class QPdfWriter;

// A report's PDF written to a device (an output file, a buffer): an A4 PDF at 600 dpi in
// the report's orientation that names its title, author and creator, in PDF/A-1b when
// chosen. Paint the pages on Writer(), end the painting, then call Afslut. The desktop
// program, the command line and the year-end all make their PDFs here, so the files
// describe themselves alike.
class CPdfDokument {
public:
    CPdfDokument(QIODevice& ud, const PdfValg& valg, const QDateTime& tid = QDateTime::currentDateTimeUtc());
    ~CPdfDokument();
    CPdfDokument(const CPdfDokument&) = delete;
    CPdfDokument& operator=(const CPdfDokument&) = delete;

    QPdfWriter& Writer() { return *m_writer; }

    // Ends the file once its pages are painted: the writer lets the file name no author,
    // so the document information is written again after the pages, with the author, as
    // an update of the file. False when the file's end could not be read or written.
    bool Afslut();

    // The XMP description of a PDF/A file: title, author, creator, producer and dates as
    // the document information holds them, and the PDF/A-1b mark (part 1, conformance B).
    static QByteArray Xmp(const PdfOplysninger& oplysninger, const QDateTime& tid);

private:
    class Hale;
    std::unique_ptr<Hale> m_hale;
    std::unique_ptr<QPdfWriter> m_writer;
    PdfOplysninger m_oplysninger;
    QDateTime m_tid;
    bool m_afsluttet = false;
};
