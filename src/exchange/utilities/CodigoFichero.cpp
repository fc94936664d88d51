#include "exchange/utilities/CodigoFichero.h"

#include "exchange/formatos/FicheroConcurso.h"
#include "platform/fs/Destino.h"
#include "platform/fs/Files.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Strings.h"

#include <QFileInfo>
#include <QSet>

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

// The 1-based column of a field in a layout of the race file's sets.
int columna(const text::RecordLayout& l, const QString& campo) {
    return l.start(l.indexOf(campo));
}

QString dosCifras(int n) {
    return QString::number(n).rightJustified(2, u'0');
}

// The line with the code in columns 3 to 8 and, when given, the kind letter
// at `columnaClase`.
QString conCodigo(const QString& linea, const QString& codigo, const QString& letra,
                  int columnaClase) {
    QString l = linea.left(2) + codigo + linea.mid(8);
    if (!letra.isEmpty() && columnaClase > 0) {
        if (l.size() < columnaClase) {
            l = l.leftJustified(columnaClase);
        }
        l[columnaClase - 1] = letra[0];
    }
    return l;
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
    const auto trozo = [&l](int desde, int ancho) { return vb::Trim(vb::Mid(l, desde, ancho)); };
    if (letraNombre == u'C') {
        return {trozo(1, 4), trozo(5, 30), trozo(35, 10), trozo(103, 1)};
    }
    if (!l.startsWith(u" C"_s)) {
        return {};
    }
    return {trozo(3, 6), trozo(9, 30), trozo(74, 10), trozo(128, 1)};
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

Reescritura reescribirLineas(const QStringList& lineas, const QString& nombre,
                             const QString& codigo, const QString& letra, const QDate& hoy,
                             QChar separador) {
    const QString nuevo = codigo.trimmed().leftJustified(6, u' ', true);
    const formatos::FicheroConcurso& actual =
        formatos::ficheroConcurso(formatos::JuegoColumnas::Actual);
    const int claseConcurso = columna(actual.concursos, u"conasofe"_s);
    const auto incompleto = [&nombre] {
        return Reescritura{u"El fichero "_s + nombre +
                               u" no es un fichero de concursos completo; no se ha escrito nada"_s,
                           {}};
    };
    Reescritura r;
    QSet<QString> codigos;
    qsizetype i = 0;
    // One group: its header (replaced by `cabecera` when given, kept when
    // not) and its rows, each with the new code.
    const auto grupo = [&](const QString& marca, const QString& cabecera, int columnaClase) {
        if (i >= lineas.size() || !lineas[i].startsWith(u'*' + marca)) {
            return false;
        }
        r.lineas.append(cabecera.isEmpty() ? lineas[i] : cabecera);
        ++i;
        for (; i < lineas.size() && lineas[i].startsWith(u' ' + marca); ++i) {
            codigos.insert(lineas[i].mid(2, 6).trimmed());
            r.lineas.append(conCodigo(lineas[i], nuevo, letra, columnaClase));
        }
        return true;
    };
    if (!grupo(u"C"_s, {}, claseConcurso) || !grupo(u"P"_s, cabeceraPalclub, 0)) {
        return incompleto();
    }
    // Pigeon rows keep their layout: the current one gets its caption again,
    // an older one (ten-character ring or short check field) keeps its own.
    const QString cabecera = lineas.value(i);
    formatos::JuegoColumnas juego = formatos::JuegoColumnas::Actual;
    if (cabecera.mid(34, 11).trimmed() != u"Comprobacio"_s) {
        const QString diez =
            formatos::ficheroConcurso(formatos::JuegoColumnas::AnillaDiez).datos.captionLine();
        juego = vb::RTrim(cabecera) == diez ? formatos::JuegoColumnas::AnillaDiez
                                            : formatos::JuegoColumnas::FilaAntigua;
    }
    const int clasePaloma = columna(formatos::ficheroConcurso(juego).datos, u"nasofe"_s);
    if (!grupo(u"D"_s, juego == formatos::JuegoColumnas::Actual ? cabeceraPalomas : QString(),
               clasePaloma) ||
        !grupo(u"T"_s, cabeceraCestas, 0)) {
        return incompleto();
    }
    if (i >= lineas.size() || !lineas[i].startsWith(u'*')) {
        return incompleto();
    }
    if (codigos.size() > 1) {
        return {u"El fichero "_s + nombre +
                    u" lleva m\u00e1s de un concurso; no se ha escrito nada"_s,
                {}};
    }
    r.lineas.append(u'*' + dosCifras(hoy.day()) + separador + dosCifras(hoy.month()) + separador +
                    dosCifras(hoy.year() % 100));
    return r;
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
    QStringList lineas;
    try {
        lineas = text::readLines(local);
    } catch (const text::FileError& e) {
        return {QString::fromUtf8(e.what()), {}, {}};
    }
    Reescritura r = reescribirLineas(lineas, nombre, codigo, letra, hoy, separador);
    if (!r.error.isEmpty()) {
        return {r.error, {}, {}};
    }
    QString nuevo = files.resolve(fs::destino(elegido.path(), nombreNuevo));
    const bool mismo = QFileInfo(nuevo).absoluteFilePath().compare(elegido.absoluteFilePath(),
                                                                   Qt::CaseInsensitive) == 0;
    if (mismo) {
        nuevo = local;
    }
    try {
        text::writeLines(nuevo, r.lineas);
    } catch (const text::FileError& e) {
        return {QString::fromUtf8(e.what()), {}, {}};
    }
    CambioFichero c{{}, nuevo, QFileInfo(nuevo).fileName()};
    QString porque;
    if (!mismo && !files.removeFile(local, &porque)) {
        c.error = u"Se ha escrito "_s + c.nombreNuevo + u", pero no se pudo borrar el fichero "_s +
                  nombre + u": "_s + porque;
    }
    return c;
}

} // namespace utilities
