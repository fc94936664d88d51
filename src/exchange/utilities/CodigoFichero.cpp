#include "exchange/utilities/CodigoFichero.h"

#include "exchange/export/Recortes.h"
#include "exchange/formatos/FicheroConcurso.h"
#include "exchange/formatos/LecturaConcurso.h"
#include "platform/fs/Destino.h"
#include "platform/fs/Files.h"
#include "platform/text/RecordWriter.h"
#include "platform/text/TextFile.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace utilities {

namespace {

const QString cabeceraPalclub = u"*PConcurClubSocPaloTicesHrema"_s;
const QString cabeceraPalomas =
    u"*DCodigoSocio-----ClubAnilla------ComprobacioD-RDe1-Dv2-DistancTire----VelocidadPenPreMINAPai"
    u"Ordenada--Abcisa----HuRosor-----NombreSocio-----------------------------Lireg-----Linac-----"
    u"MReloj----------Numero---------FllegadaARLGn-Gr-GsCtaDNI-------LZD"_s;
const QString cabeceraCestas =
    u"*TCodigoClubctaPrescinto1-----Prescinto2-----Prescinto3-----Prescinto4-----"_s;

QString dosCifras(int n) {
    return QString::number(n).rightJustified(2, u'0');
}

// A data line with its race code, the field after its mark, under the new
// code and, when a letter is given, the kind letter in the field `clase`.
QString conCodigo(const QString& linea, const text::RecordLayout& l, const QString& codigo,
                  const QString& letra, const QString& clase) {
    const int inicio = l.start(1) - 1;
    const int ancho = l.field(1).width;
    QString r =
        linea.left(inicio) + codigo.leftJustified(ancho, u' ', true) + linea.mid(inicio + ancho);
    if (!letra.isEmpty() && !clase.isEmpty()) {
        const int c = l.start(l.indexOf(clase)) - 1;
        if (r.size() <= c)
            r = r.leftJustified(c + 1);
        r[c] = letra[0];
    }
    return r;
}

// A national race (the letter "N" written in `clase`) flies with the
// coefficient 0: written in the coefficient's columns padded with blanks, the
// sector and what follows kept. A layout without a coefficient has no rule.
QString conCoeficienteNacional(QString linea, const text::RecordLayout& l, const QString& clase) {
    const qsizetype coef = l.indexOf(u"coef"_s);
    const qsizetype letra = l.indexOf(clase);
    if (coef < 0 || letra < 0) {
        return linea;
    }
    const int c = l.start(letra) - 1;
    if (linea.size() <= c || linea[c] != u'N') {
        return linea;
    }
    const int inicio = l.start(coef) - 1;
    const int ancho = l.field(coef).width;
    if (linea.size() < inicio + ancho) {
        linea = linea.leftJustified(inicio + ancho);
    }
    return linea.replace(inicio, ancho, u"0"_s.leftJustified(ancho));
}

// The race codes of the file's data lines, the pigeon rows read from the
// file again: more than one leaves the file unwritten. Stops at the second.
qsizetype codigosDe(const formatos::LecturaConcurso& leido) {
    const formatos::FicheroConcurso& f = *leido.fichero;
    QSet<QString> codigos;
    const auto codigo = [&](const QString& linea, const text::RecordLayout& l) {
        codigos.insert(formatos::campoLinea(linea, l, l.field(1).name));
        return codigos.size() > 1;
    };
    const auto seccion = [&](const QList<formatos::Linea>& lineas, const text::RecordLayout& l) {
        return std::any_of(lineas.begin(), lineas.end(),
                           [&](const formatos::Linea& x) { return codigo(x.texto, l); });
    };
    if (seccion(leido.concursos, f.concursos) || seccion(leido.palclub, f.palclub))
        return codigos.size();
    for (const qsizetype n : leido.filas) {
        if (codigo(leido.texto(n), f.datos))
            return codigos.size();
    }
    seccion(leido.cestas, f.cestas);
    return codigos.size();
}

// The lines of the file under the new code, each given to `poner` in order
// with the layout of its record (none for a caption or the end line): the
// race header as it stands, the fixed captions of the club and basket
// sections, the pigeon rows' caption of the current layout (an older layout
// keeps its own), and the end line of today. The pigeon rows are read from
// the file again one by one, so no copy of the file is held.
void reescribir(const formatos::LecturaConcurso& leido, const QString& codigo, const QString& letra,
                const QDate& hoy, QChar separador,
                const std::function<void(const QString&, const text::RecordLayout*)>& poner) {
    const QString nuevo = codigo.trimmed();
    const formatos::FicheroConcurso& f = *leido.fichero;
    poner(leido.texto(1), nullptr);
    for (const formatos::Linea& x : leido.concursos) {
        poner(conCoeficienteNacional(conCodigo(x.texto, f.concursos, nuevo, letra, u"conasofe"_s),
                                     f.concursos, u"conasofe"_s),
              &f.concursos);
    }
    const auto seccion = [&](const QList<formatos::Linea>& lineas, const text::RecordLayout& l) {
        for (const formatos::Linea& x : lineas)
            poner(conCodigo(x.texto, l, nuevo, letra, {}), &l);
    };
    poner(cabeceraPalclub, nullptr);
    seccion(leido.palclub, f.palclub);
    poner(leido.juego == formatos::JuegoFichero::Actual ? cabeceraPalomas : leido.cabeceraFilas,
          nullptr);
    for (const qsizetype n : leido.filas)
        poner(conCodigo(leido.texto(n), f.datos, nuevo, letra, u"nasofe"_s), &f.datos);
    // An older file without baskets still gets their caption.
    poner(cabeceraCestas, nullptr);
    seccion(leido.cestas, f.cestas);
    poner(u'*' + dosCifras(hoy.day()) + separador + dosCifras(hoy.month()) + separador +
              dosCifras(hoy.year() % 100),
          nullptr);
}

// What a line `leida` written as `escrita`, with letters the code page
// lacks written as the nearest, changed: each field of its record (`l`)
// named with its row, the pigeon row by its ring, any other by the race; a
// line of no record whole, by its number.
void anotarLetras(QStringList& notas, const QString& leida, const QString& escrita,
                  const text::RecordLayout* l, const QString& codigo, qsizetype numero) {
    if (!l) {
        notas << text::nearLettersNote(u"la l\u00ednea "_s + QString::number(numero),
                                       {QString(), leida, escrita});
        return;
    }
    const auto campo = [&](const QString& linea, const QString& nombre) {
        return l->indexOf(nombre) < 0 ? QString() : formatos::campoLinea(linea, *l, nombre);
    };
    const QString donde =
        l->indexOf(u"anilla"_s) >= 0
            ? exportar::filaPaloma(codigo, campo(leida, u"socio"_s), campo(leida, u"anilla"_s))
            : u"concurso "_s + codigo.trimmed();
    for (const text::Field& f : l->fields()) {
        const QString antes = campo(leida, f.name), despues = campo(escrita, f.name);
        if (antes != despues)
            notas << text::nearLettersNote(donde, {f.name, antes, despues});
    }
}

// The reader's refusal of the chosen file, told as a change that did not
// happen.
QString rechazoLectura(const QString& rechazo, const QString& ruta) {
    const QString cabeza = formatos::rechazoFichero(ruta);
    if (!rechazo.startsWith(cabeza))
        return rechazo;
    return u"No se ha cambiado nada del fichero %1: "_s.arg(formatos::nativo(ruta)) +
           rechazo.mid(cabeza.size());
}

} // namespace

QString nombreClaseEscrita(const QString& texto) {
    static const std::pair<const char16_t*, const char16_t*> nombres[] = {
        {u"N", u"Nacional"},   {u"A", u"Regional"},  {u"S", u"Social"},
        {u"F", u"Federativo"}, {u"P", u"Pichones"},  {u"R", u"Rayon"},
        {u"E", u"Exposicion"}, {u"I", u"InterClub"}, {u"M", u"InterNacional"},
    };
    for (const auto& [letra, nombre] : nombres) {
        if (texto == QStringView(letra)) {
            return QString::fromUtf16(nombre);
        }
    }
    return texto;
}

QString letraClaseFichero(const QString& clase, int ano) {
    if (clase.isEmpty()) {
        return {};
    }
    if (ano > 2012) {
        if (clase.startsWith(u"Ra"_s)) {
            return u"R"_s;
        }
        if (clase.startsWith(u'R')) {
            return u"A"_s;
        }
        const QString sexta = clase.mid(5, 1);
        if (sexta == u"N"_s) {
            return u"M"_s;
        }
        if (sexta == u"C"_s) {
            return u"I"_s;
        }
    }
    return clase.left(1);
}

ConcursoFichero concursoFichero(const QStringList& lineas, QChar letraNombre) {
    const QString l = lineas.value(1);
    const auto ver = [&l](const text::RecordLayout& c) {
        const auto campo = [&](const QString& n) { return formatos::campoLinea(l, c, n); };
        return ConcursoFichero{campo(u"cocodigo"_s), campo(u"conombre"_s), campo(u"cofecha"_s),
                               campo(u"conasofe"_s)};
    };
    if (letraNombre == u'C') {
        const auto t = formatos::TablaUnica::Concurso;
        return ver(formatos::tablaUnica(t, formatos::codigoCincoTablaUnica(t, lineas.value(0))));
    }
    if (!l.startsWith(u" C"_s))
        return {};
    return ver(formatos::ficheroDeLineas(lineas).concursos);
}

QString nombreFicheroNuevo(const QString& nombre, const QString& codigo) {
    const qsizetype punto = nombre.indexOf(u'.');
    if (punto < 4) {
        return {};
    }
    const QString club = nombre.mid(punto - 4, 4).trimmed().leftJustified(4);
    return nombre.left(1) + u"conc"_s + fs::nombreSeguro(codigo.leftJustified(6, u' ', true)) +
           fs::nombreSeguro(club) + u".Tir"_s;
}

CambioFichero cambiarCodigoFichero(const fs::Files& files, const QString& ruta,
                                   const QString& codigo, const QString& letra, const QDate& hoy,
                                   QChar separador) {
    const QString local = files.resolve(ruta);
    const QFileInfo elegido(local);
    const QString nombre = elegido.fileName();
    const QString nombreNuevo = nombreFicheroNuevo(nombre, codigo.trimmed());
    if (nombreNuevo.isEmpty()) {
        return {u"El nombre del fichero "_s + nombre +
                    u" no lleva cuatro caracteres antes del primer punto; no se ha escrito nada"_s,
                {},
                {}};
    }
    formatos::LecturaConcurso leido =
        formatos::leerFicheroConcurso(local, {.rechazarCortos = true, .anillaDiez = true});
    if (!leido.ok())
        return {rechazoLectura(leido.rechazo, local), {}, {}};
    QString nuevo = files.resolve(fs::destino(elegido.path(), nombreNuevo));
    const bool mismo = QFileInfo(nuevo).absoluteFilePath().compare(elegido.absoluteFilePath(),
                                                                   Qt::CaseInsensitive) == 0;
    if (mismo) {
        nuevo = local;
    }
    const qsizetype cortas = leido.cortas.size();
    QStringList letras;
    // Written aside and put in place only once whole: a failed write leaves
    // whatever stood under that name as it was.
    try {
        if (codigosDe(leido) > 1) {
            return {u"El fichero "_s + nombre +
                        u" lleva m\u00e1s de un concurso; no se ha escrito nada"_s,
                    {},
                    {}};
        }
        text::TextFileWriter escrito(nuevo);
        reescribir(leido, codigo, letra, hoy, separador,
                   [&](const QString& linea, const text::RecordLayout* l) {
                       bool cambiada = false;
                       const QString escrita = text::fitLineCp1252(linea, &cambiada);
                       escrito.writeLine(escrita);
                       if (cambiada)
                           anotarLetras(letras, linea, escrita, l, codigo, escrito.lineCount());
                   });
        // The file is let go before the new one takes its place.
        leido = {};
        escrito.close();
    } catch (const text::FileError& e) {
        return {QString::fromUtf8(e.what()), {}, {}};
    }
    CambioFichero c{{}, nuevo, QFileInfo(nuevo).fileName(), cortas, std::move(letras)};
    QString porque;
    if (!mismo && !files.removeFile(local, &porque)) {
        c.error = u"Se ha escrito "_s + c.nombreNuevo + u", pero no se pudo borrar el fichero "_s +
                  nombre + u": "_s + porque;
    }
    return c;
}

} // namespace utilities
