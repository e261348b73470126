#include "CPdfDokument.h"

#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>

#include <string>

namespace {
// The end of a PDF holds its last cross-reference table and trailer; Qt's take a few
// hundred bytes after the table's entries.
constexpr qsizetype kHaleStoerrelse = 8192;

QString Producent()
{
    return QStringLiteral("Qt ") + QString::fromLatin1(qVersion());
}

// A text of the document information: UTF-16BE behind its byte order mark, in hex, so
// that every letter survives and nothing needs escaping.
QByteArray PdfTekst(const std::string& tekst)
{
    QByteArray ud("<FEFF");
    for (const QChar c : QString::fromStdString(tekst))
        ud += QByteArray::number(static_cast<unsigned>(c.unicode()), 16).rightJustified(4, '0').toUpper();
    return ud + '>';
}

QByteArray PdfDato(const QDateTime& tid)
{
    return "(D:" + tid.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z)";
}

QByteArray XmpDato(const QDateTime& tid)
{
    return tid.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() + 'Z';
}

// A name without control characters, which XML cannot hold and no reader shows; the
// document information and the XMP metadata must say the same.
std::string UdenStyretegn(std::string tekst)
{
    std::erase_if(tekst, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
    return tekst;
}

PdfOplysninger Renset(PdfOplysninger o)
{
    o.titel = UdenStyretegn(o.titel);
    o.forfatter = UdenStyretegn(o.forfatter);
    o.program = UdenStyretegn(o.program);
    return o;
}

QByteArray XmlTekst(const std::string& tekst)
{
    return QString::fromStdString(tekst).toHtmlEscaped().toUtf8();
}
} // namespace

// Passes the PDF on to the device and keeps its length and its last bytes, where the
// trailer the update refers to stands.
class CPdfDokument::Hale : public QIODevice {
public:
    explicit Hale(QIODevice& ud) : m_ud(ud) { open(QIODevice::WriteOnly); }
    qint64 Laengde() const { return m_laengde; }
    const QByteArray& Slut() const { return m_slut; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override
    {
        const qint64 skrevet = m_ud.write(data, len);
        if (skrevet != len)
            return -1;
        m_laengde += len;
        m_slut.append(data, len);
        if (m_slut.size() > 2 * kHaleStoerrelse)
            m_slut.remove(0, m_slut.size() - kHaleStoerrelse);
        return len;
    }

private:
    QIODevice& m_ud;
    qint64 m_laengde = 0;
    QByteArray m_slut;
};

CPdfDokument::CPdfDokument(QIODevice& ud, const PdfValg& valg, const QDateTime& tid)
    : m_hale(std::make_unique<Hale>(ud)), m_oplysninger(Renset(valg.oplysninger)), m_tid(tid)
{
    m_writer = std::make_unique<QPdfWriter>(m_hale.get());
    if (valg.pdfa) {
        m_writer->setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        m_writer->setDocumentXmpMetadata(Xmp(m_oplysninger, m_tid));
    }
    m_writer->setTitle(QString::fromStdString(m_oplysninger.titel));
    m_writer->setCreator(QString::fromStdString(m_oplysninger.program));
    m_writer->setResolution(600);
    m_writer->setPageSize(QPageSize(QPageSize::A4));
    m_writer->setPageOrientation(valg.liggende ? QPageLayout::Landscape : QPageLayout::Portrait);
}

CPdfDokument::~CPdfDokument() = default;

QByteArray CPdfDokument::Xmp(const PdfOplysninger& oplysninger, const QDateTime& tid)
{
    const PdfOplysninger o = Renset(oplysninger);
    QByteArray x;
    x += "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n";
    x += "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n";
    x += "  <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n";
    x += "    <rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n";
    x += "      <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">" + XmlTekst(o.titel) +
         "</rdf:li></rdf:Alt></dc:title>\n";
    x += "      <dc:creator><rdf:Seq><rdf:li>" + XmlTekst(o.forfatter) + "</rdf:li></rdf:Seq></dc:creator>\n";
    x += "    </rdf:Description>\n";
    x += "    <rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" xmp:CreatorTool=\"" +
         XmlTekst(o.program) + "\" xmp:CreateDate=\"" + XmpDato(tid) + "\" xmp:ModifyDate=\"" + XmpDato(tid) + "\"/>\n";
    x += "    <rdf:Description rdf:about=\"\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\" pdf:Producer=\"" +
         XmlTekst(Producent().toStdString()) + "\"/>\n";
    x += "    <rdf:Description rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\" pdfaid:part=\"1\" "
         "pdfaid:conformance=\"B\"/>\n";
    x += "  </rdf:RDF>\n";
    x += "</x:xmpmeta>\n";
    x += "<?xpacket end='w'?>";
    return x;
}

bool CPdfDokument::Afslut()
{
    if (m_afsluttet)
        return false;
    m_afsluttet = true;
    // Everything the writer has to say is written when it goes.
    m_writer.reset();

    // The trailer of the file as it stands: where its table starts, and the objects the
    // update's trailer must name again.
    const QByteArray slut = m_hale->Slut();
    const qsizetype trailer = slut.lastIndexOf("trailer");
    const qsizetype startxref = slut.lastIndexOf("startxref");
    if (trailer < 0 || startxref < trailer)
        return false;
    const QString ordbog = QString::fromLatin1(slut.mid(trailer, startxref - trailer));
    const QString efter = QString::fromLatin1(slut.mid(startxref));
    const auto find = [](const QString& i, const char* moenster) {
        return QRegularExpression(QString::fromLatin1(moenster)).match(i);
    };
    const QRegularExpressionMatch forrige = find(efter, "^startxref\\s+(\\d+)");
    const QRegularExpressionMatch stoerrelse = find(ordbog, "/Size\\s+(\\d+)");
    const QRegularExpressionMatch rod = find(ordbog, "/Root\\s+(\\d+\\s+\\d+\\s+R)");
    const QRegularExpressionMatch info = find(ordbog, "/Info\\s+(\\d+)\\s+0\\s+R");
    const QRegularExpressionMatch id = find(ordbog, "/ID\\s*\\[[^\\]]*\\]");
    if (!forrige.hasMatch() || !stoerrelse.hasMatch() || !rod.hasMatch() || !info.hasMatch())
        return false;

    // The information object is given anew under its own number; the new table names
    // only it, and its trailer points back to the table before.
    QByteArray opdatering;
    if (!slut.endsWith('\n'))
        opdatering += '\n';
    const qint64 objekt = m_hale->Laengde() + opdatering.size();
    const QByteArray nummer = info.captured(1).toLatin1();
    opdatering += nummer + " 0 obj\n<<\n";
    opdatering += "/Title " + PdfTekst(m_oplysninger.titel) + '\n';
    opdatering += "/Author " + PdfTekst(m_oplysninger.forfatter) + '\n';
    opdatering += "/Creator " + PdfTekst(m_oplysninger.program) + '\n';
    opdatering += "/Producer " + PdfTekst(Producent().toStdString()) + '\n';
    opdatering += "/CreationDate " + PdfDato(m_tid) + '\n';
    opdatering += "/ModDate " + PdfDato(m_tid) + '\n';
    opdatering += ">>\nendobj\n";
    const qint64 tabel = m_hale->Laengde() + opdatering.size();
    opdatering += "xref\n" + nummer + " 1\n" + QByteArray::number(objekt).rightJustified(10, '0') + " 00000 n \n";
    opdatering += "trailer\n<<\n/Size " + stoerrelse.captured(1).toLatin1() + "\n/Prev " +
                  forrige.captured(1).toLatin1() + "\n/Root " + rod.captured(1).toLatin1() + "\n/Info " + nummer +
                  " 0 R\n";
    if (id.hasMatch())
        opdatering += id.captured(0).toLatin1() + '\n';
    opdatering += ">>\nstartxref\n" + QByteArray::number(tabel) + "\n%%EOF\n";
    return m_hale->write(opdatering) == opdatering.size();
}
