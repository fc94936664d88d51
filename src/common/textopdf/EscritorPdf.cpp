#include "common/textopdf/EscritorPdf.h"

#include "platform/fs/Files.h"
#include "platform/fs/WholeFile.h"
#include "platform/text/Cp1252.h"
#include "platform/text/RecordWriter.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Numbers.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

using namespace Qt::StringLiterals;

namespace textopdf {

namespace {

// The pending output goes to the file once it passes this size.
constexpr qsizetype kTrozo = 32000;

// The first failure of a stage; the conversion stops there.
struct Fallo {
    QString mensaje;
};

// Rounded to the nearest, a half to the even neighbour; nullopt past 32 bits.
std::optional<qint32> redondeo(double x) {
    const double r = vb::Round(x);
    if (!std::isfinite(r) || r > std::numeric_limits<qint32>::max() ||
        r < std::numeric_limits<qint32>::min()) {
        return std::nullopt;
    }
    return static_cast<qint32>(r);
}

// Whole numbers plainly; others with a point and no trailing zeros.
QByteArray numero(double x) {
    QByteArray s = QByteArray::number(x, 'f', 4);
    while (s.endsWith('0')) {
        s.chop(1);
    }
    if (s.endsWith('.')) {
        s.chop(1);
    }
    return s == "-0" ? QByteArray("0") : s;
}

QByteArray numero(qint64 n) {
    return QByteArray::number(n);
}

bool esCorte(char c) {
    static constexpr std::string_view cortes = "*&^%$#,. ;<=>[])}!\"";
    return cortes.find(c) != std::string_view::npos;
}

// Whether cutting `s` after `largo` bytes parts an escape pair.
bool partePar(const QByteArray& s, qsizetype largo) {
    qsizetype i = 0;
    while (i < largo) {
        i += s[i] == '\\' ? 2 : 1;
    }
    return i > largo;
}

QString motivo(const QFileDevice& f) {
    return f.errorString();
}

} // namespace

std::optional<Geometria> initpdf(const Peticion& p) {
    if (p.FontSize <= 0) {
        return std::nullopt;
    }
    const auto alto = redondeo(double(p.pheight * 72.f));
    const auto ancho = redondeo(double(p.pwidth * 72.f));
    if (!alto || !ancho) {
        return std::nullopt;
    }
    Geometria g;
    g.altoPagina = *alto;
    g.anchoPagina = *ancho;
    g.interlineado = vb::Round(p.FontSize * 1.2, 4);
    const QString fuente = p.FontName.toLower();
    const double factor = fuente == u"courier"_s ? 1.5 : fuente == u"arial"_s ? 2 : 2.2;
    const auto lineas = redondeo((g.altoPagina - 72) / g.interlineado);
    const auto caracteres = redondeo(g.anchoPagina * factor / p.FontSize);
    if (!lineas || !caracteres) {
        return std::nullopt;
    }
    g.lineasPorPagina = *lineas;
    g.caracteresPorLinea = *caracteres;
    return g;
}

bool FileExists(const QString& localPath) {
    const QFileInfo info(localPath);
    return !localPath.isEmpty() && info.isFile() && info.size() > 0;
}

QByteArray ReplaceText(QByteArray Text, const QByteArray& TextToReplace,
                       const QByteArray& NewText) {
    if (TextToReplace.isEmpty()) {
        return Text;
    }
    return Text.replace(TextToReplace, NewText);
}

QByteArray escapar(const QByteArray& text) {
    return ReplaceText(ReplaceText(ReplaceText(text, "\\", "\\\\"), "(", "\\("), ")", "\\)");
}

QString mensajeNoExiste(const QString& filename) {
    return u"File '"_s + filename + u"' does not exist."_s;
}

EscritorPdf::EscritorPdf(const vb::Clock& clock, const fs::Files& files)
    : clock_(clock), files_(files) {}

EscritorPdf::~EscritorPdf() = default;

QString EscritorPdf::ConvertToPDF(const Peticion& p) {
    const QString entrada = files_.resolve(p.filename);
    if (!FileExists(entrada)) {
        return mensajeNoExiste(p.filename);
    }
    const QString destino = files_.resolve(p.outputfile);
    const QString noGrabable = u"No se puede grabar el archivo "_s + p.outputfile;
    if (destino.isEmpty()) {
        return noGrabable + u": la ruta no es válida."_s;
    }
    // Writing the PDF over its own listing would lose the listing.
    if (QFileInfo(destino).exists() &&
        QFileInfo(destino).canonicalFilePath() == QFileInfo(entrada).canonicalFilePath()) {
        return u"El origen y el destino son el mismo archivo: "_s + p.filename;
    }
    const auto geometria = initpdf(p);
    if (!geometria) {
        return u"Tamaño de página o de letra no válido."_s;
    }
    g_ = *geometria;
    // The font's code page holds the nearest letter of one it lacks.
    const auto cp1252 = [](const QString& t) { return text::encodeCp1252(text::fitCp1252(t)); };
    autor_ = cp1252(p.TextAuthor);
    creador_ = cp1252(p.TextCreator);
    claves_ = cp1252(p.TextKeywords);
    asunto_ = cp1252(p.TextSubject);
    titulo_ = cp1252(p.TextTitle);
    fuente_ = cp1252(p.FontName);
    tamano_ = p.FontSize;
    rotacion_ = p.Rotation;
    numObjetos_ = 0;
    paginas_ = 0;
    bytes_ = 0;
    xNumero_ = g_.anchoPagina / 2.0;
    objetos_.clear();
    paginasObjeto_.clear();
    pendiente_.clear();
    salida_ = p.outputfile;

    QFile leido(entrada);
    if (!leido.open(QIODevice::ReadOnly)) {
        return u"No se puede leer el archivo "_s + p.filename + u": "_s + motivo(leido);
    }
    const QByteArray bytes = leido.readAll();
    if (leido.error() != QFileDevice::NoError) {
        return u"No se puede leer el archivo "_s + p.filename + u": "_s + motivo(leido);
    }
    leido.close();
    // The listing read as every text is (an editor may have saved it in
    // UTF-8), set in the font's own code page.
    QByteArray texto;
    try {
        texto = cp1252(text::decodeBytes(bytes, entrada));
    } catch (const text::FileError& e) {
        return u"No se puede leer el archivo "_s + p.filename + u": "_s + e.problem();
    }

    try {
        archivo_ = std::make_unique<fs::WholeFile>(destino);
        startpdf();
        writeinfo();
        writetext(texto);
        endpdf();
        archivo_->commit();
    } catch (const fs::WriteError& e) {
        archivo_.reset(); // an uncommitted file leaves nothing behind
        return noGrabable + u": "_s + e.reason();
    } catch (const Fallo& f) {
        archivo_.reset(); // an uncommitted file leaves nothing behind
        return f.mensaje;
    }
    archivo_.reset();
    return {};
}

void EscritorPdf::writepdf(const QByteArray& texto, bool volcar) {
    pendiente_ += texto;
    pendiente_ += '\r';
    bytes_ += texto.size() + 1;
    if (pendiente_.size() > kTrozo || volcar) {
        archivo_->put(pendiente_);
        pendiente_.clear();
    }
}

void EscritorPdf::linea(const QByteArray& texto) {
    writepdf(texto);
}

void EscritorPdf::anotarObjeto(qint32 numero) {
    if (objetos_.size() < numero) {
        objetos_.resize(numero);
    }
    objetos_[numero - 1] = bytes_;
}

void EscritorPdf::startpdf() {
    linea("%PDF-1.2");
    linea("%\xE2\xE3\xCF\xD3");
}

void EscritorPdf::writeinfo() {
    informacion_ = ++numObjetos_;
    anotarObjeto(informacion_);
    const QDateTime ahora = clock_.now();
    const QByteArray fecha = ahora.toString(u"yyyyMMddHHmmss"_s).toLatin1();
    linea(numero(qint64(informacion_)) + " 0 obj");
    linea("<<");
    linea("/Author (" + escapar(autor_) + ")");
    linea("/CreationDate (D:" + fecha + ")");
    linea("/Creator (" + escapar(creador_) + ")");
    linea("/Producer (Text-PDF v1.0)");
    linea("/Title (" + escapar(titulo_) + ")");
    linea("/Subject (" + escapar(asunto_) + ")");
    linea("/Keywords (" + escapar(claves_) + ")");
    linea(">>");
    linea("endobj");

    catalogo_ = 2;
    arbolPaginas_ = 3;
    codificacion_ = 5;
    recursos_ = 6;
    numObjetos_ = 4;

    anotarObjeto(4);
    linea("4 0 obj");
    linea("<<");
    linea("/Type /Font");
    linea("/Subtype /Type1");
    linea("/Name /F1");
    linea("/Encoding " + numero(qint64(codificacion_)) + " 0 R");
    linea("/BaseFont /" + fuente_);
    linea(">>");
    linea("endobj");

    numObjetos_ = 5;
    anotarObjeto(codificacion_);
    linea(numero(qint64(codificacion_)) + " 0 obj");
    linea("<<");
    linea("/Type /Encoding");
    linea("/BaseEncoding /WinAnsiEncoding");
    linea(">>");
    linea("endobj");

    numObjetos_ = 6;
    anotarObjeto(recursos_);
    linea(numero(qint64(recursos_)) + " 0 obj");
    linea("<<");
    linea("  /Font << /F1 4 0 R >>");
    linea("  /ProcSet [ /PDF /Text ]");
    linea(">>");
    linea("endobj");
}

qint64 EscritorPdf::startpage() {
    const qint32 p = ++numObjetos_;
    anotarObjeto(p);
    ++paginas_;
    paginasObjeto_.append(p);
    linea(numero(qint64(p)) + " 0 obj");
    linea("<<");
    linea("/Type /Page");
    linea("/Parent " + numero(qint64(arbolPaginas_)) + " 0 R");
    linea("/Resources " + numero(qint64(recursos_)) + " 0 R");
    linea("/Contents " + numero(qint64(p + 1)) + " 0 R");
    linea("/Rotate " + numero(qint64(rotacion_)));
    linea(">>");
    linea("endobj");

    anotarObjeto(++numObjetos_);
    linea(numero(qint64(p + 1)) + " 0 obj");
    linea("<<");
    linea("/Length " + numero(qint64(p + 2)) + " 0 R");
    linea(">>");
    linea("stream");
    const qint64 inicio = bytes_;
    linea("BT");
    linea("/F1 " + numero(double(tamano_)) + " Tf");
    linea("1 0 0 1 50 " + numero(qint64(g_.altoPagina) - 40) + " Tm");
    linea(numero(g_.interlineado) + " TL");
    return inicio;
}

void EscritorPdf::lineasNumeroPagina() {
    linea("1 0 0 1 " + numero(xNumero_) + " 25 Tm");
    linea("(" + numero(qint64(paginas_)) + ") Tj");
    linea("/F1 " + numero(double(tamano_)) + " Tf");
}

void EscritorPdf::endpage(qint64 streamstart) {
    linea("ET");
    const qint64 fin = bytes_;
    linea("endstream");
    linea("endobj");
    const qint32 largo = ++numObjetos_;
    anotarObjeto(largo);
    linea(numero(qint64(largo)) + " 0 obj");
    linea(numero(fin - streamstart));
    linea("endobj");
    lineaPagina_ = 0;
}

void EscritorPdf::nuevaPagina() {
    lineasNumeroPagina();
    endpage(inicioStream_);
    inicioStream_ = startpage();
}

void EscritorPdf::lineaDeTexto(const QByteArray& texto) {
    linea("T* (" + texto + "\r\n) Tj");
}

qsizetype EscritorPdf::largoPieza(const QByteArray& resto) const {
    // Too few characters per line for a search: cut at the line length.
    const qsizetype c = std::max<qsizetype>(g_.caracteresPorLinea, 1);
    if (c >= 2) {
        for (qsizetype pos = c; pos >= c / 2; --pos) {
            if (esCorte(resto[pos - 1])) {
                return pos;
            }
        }
    }
    // No break character: the full width, an escape pair kept whole.
    if (partePar(resto, c)) {
        return c > 1 ? c - 1 : 2;
    }
    return c;
}

void EscritorPdf::writetext(const QByteArray& texto) {
    inicioStream_ = startpage();
    lineaPagina_ = -1;
    const qsizetype c = std::max<qsizetype>(g_.caracteresPorLinea, 1);
    auto nuevaSiHaceFalta = [this](const QByteArray& t) {
        if (lineaPagina_ >= g_.lineasPorPagina || t.contains('\f')) {
            nuevaPagina();
        }
    };
    auto escribir = [&](const QByteArray& leida) {
        ++lineaPagina_;
        nuevaSiHaceFalta(leida);
        QByteArray resto = escapar(leida);
        if (resto.size() <= c) {
            lineaDeTexto(resto);
            return;
        }
        while (resto.size() > c) {
            const qsizetype largo = largoPieza(resto);
            lineaDeTexto(resto.left(largo));
            resto = resto.mid(largo);
            ++lineaPagina_;
            nuevaSiHaceFalta(resto);
        }
        ++lineaPagina_;
        lineaDeTexto(resto);
    };
    // A line ends at a carriage return, or a carriage return and a line
    // feed; a lone line feed stays inside its line.
    qsizetype inicio = 0;
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (texto[i] == '\r') {
            escribir(texto.mid(inicio, i - inicio));
            if (i + 1 < n && texto[i + 1] == '\n') {
                ++i;
            }
            inicio = i + 1;
        }
    }
    if (inicio < n) {
        escribir(texto.mid(inicio));
    }
    lineasNumeroPagina();
    endpage(inicioStream_);
}

void EscritorPdf::endpdf() {
    anotarObjeto(catalogo_);
    linea(numero(qint64(catalogo_)) + " 0 obj");
    linea("<<");
    linea("/Type /Catalog");
    linea("/Pages " + numero(qint64(arbolPaginas_)) + " 0 R");
    linea(">>");
    linea("endobj");

    anotarObjeto(arbolPaginas_);
    linea(numero(qint64(arbolPaginas_)) + " 0 obj");
    linea("<<");
    linea("/Type /Pages");
    linea("/Count " + numero(qint64(paginas_)));
    linea("/MediaBox [ 0 0 " + numero(qint64(g_.anchoPagina)) + " " +
          numero(qint64(g_.altoPagina)) + " ]");
    QByteArray hijos = "/Kids [ ";
    for (const qint32 p : paginasObjeto_) {
        hijos += numero(qint64(p)) + " 0 R ";
    }
    linea(hijos + "]");
    linea(">>");
    linea("endobj");

    const qint64 xref = bytes_;
    linea("xref");
    linea("0 " + numero(qint64(numObjetos_) + 1));
    linea("0000000000 65535 f ");
    for (qint32 i = 0; i < numObjetos_; ++i) {
        linea(numero(objetos_.value(i)).rightJustified(10, '0') + " 00000 n ");
    }
    linea("trailer");
    linea("<<");
    linea("/Size " + numero(qint64(numObjetos_) + 1));
    linea("/Root " + numero(qint64(catalogo_)) + " 0 R");
    linea("/Info " + numero(qint64(informacion_)) + " 0 R");
    linea(">>");
    linea("startxref");
    linea(numero(xref));
    writepdf("%%EOF", true);
}

} // namespace textopdf
