#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace fs {
class Files;
class WholeFile;
} // namespace fs
namespace vb {
class Clock;
}

// The text listing to PDF writer: a plain text file set line under line in
// one Type 1 font, page after page, each page with its number at its foot.
namespace textopdf {

// What one conversion is asked (ConvertToPDF's inputs, in their order). The
// paths are written as the program writes them ("\" or "/", drive letters).
struct Peticion {
    QString filename;   // the text listing
    QString outputfile; // the PDF to write
    QString TextAuthor;
    QString TextCreator;
    QString TextKeywords;
    QString TextSubject;
    QString TextTitle;
    QString FontName = QStringLiteral("Courier");
    qint16 FontSize = 10;
    qint16 Rotation = 0;
    float pwidth = 8.5f;  // inches
    float pheight = 11.f; // inches
};

// The geometry initpdf gives a request: page size in points, leading,
// lines per page and characters per line.
struct Geometria {
    qint32 altoPagina = 0;
    qint32 anchoPagina = 0;
    double interlineado = 0; // to four places
    qint32 lineasPorPagina = 0;
    qint32 caracteresPorLinea = 0;
};
// nullopt when the font size is not positive or the sizes pass 32 bits.
std::optional<Geometria> initpdf(const Peticion& p);

// True when the file (a path on this machine) exists and holds at least one byte.
bool FileExists(const QString& localPath);

// Every occurrence of `TextToReplace`, from left to right; the search goes on
// behind each inserted `NewText`, which is never searched again.
QByteArray ReplaceText(QByteArray Text, const QByteArray& TextToReplace, const QByteArray& NewText);

// A text as it stands inside a PDF string: backslashes doubled, then "(" and
// ")" escaped.
QByteArray escapar(const QByteArray& text);

// The message when the listing is missing or empty.
QString mensajeNoExiste(const QString& filename);

// One conversion at a time. The PDF is composed into a temporary file beside
// the target and takes the target's name only when it is whole, so a failed
// conversion leaves no partial file and an earlier PDF as it was.
class EscritorPdf {
public:
    EscritorPdf(const vb::Clock& clock, const fs::Files& files);
    ~EscritorPdf();
    EscritorPdf(const EscritorPdf&) = delete;
    EscritorPdf& operator=(const EscritorPdf&) = delete;

    // Converts the listing. Returns the message of the first failure (the
    // listing missing or empty, unreadable, the PDF not writable), naming
    // the file, or empty text when the PDF is in place.
    QString ConvertToPDF(const Peticion& p);

private:
    void startpdf();
    void writeinfo();
    void writetext(const QByteArray& texto);
    qint64 startpage();
    void endpage(qint64 streamstart);
    void endpdf();
    void writepdf(const QByteArray& linea, bool volcar = false);

    void linea(const QByteArray& texto);
    void lineaDeTexto(const QByteArray& texto);
    void lineasNumeroPagina();
    void nuevaPagina();
    void anotarObjeto(qint32 numero);
    qsizetype largoPieza(const QByteArray& resto) const;

    const vb::Clock& clock_;
    const fs::Files& files_;

    // Working state, reset by initpdf for each conversion.
    qint64 bytes_ = 0;       // running byte count: where the next line stands
    qint32 paginas_ = 0;     // pages begun; the current page's number
    qint32 lineaPagina_ = 0; // line slot taken last on the page, from 0
    Geometria g_;
    QList<qint64> objetos_;       // entry n - 1: offset of object n
    QList<qint32> paginasObjeto_; // entry k - 1: object number of page k
    qint32 numObjetos_ = 0;
    qint32 arbolPaginas_ = 0;
    qint32 codificacion_ = 0;
    qint32 recursos_ = 0;
    qint32 informacion_ = 0;
    qint32 catalogo_ = 0;
    QByteArray autor_, creador_, claves_, asunto_, titulo_, fuente_;
    qint16 tamano_ = 0;
    qint16 rotacion_ = 0;
    double xNumero_ = 0; // the page number's horizontal position
    qint64 inicioStream_ = 0;
    QString salida_; // the PDF's path as the request wrote it
    QByteArray pendiente_;
    std::unique_ptr<fs::WholeFile> archivo_;
};

} // namespace textopdf
