#include "venue/publicacion/PaginaResultados.h"

#include "platform/text/Cp1252.h"
#include "platform/text/TextFile.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace publicacion {

namespace {

const QString kSalto = u"\r\n"_s;
const QString kBlanco = u"#FFFFFF"_s;
const QString kTabla =
    u"<TABLE width=100% BORDER=SIZE_BORDE_TABLA Bordercolor=#FFFFFF bgcolor=#FFFFFF>"_s;

// One position of a layout: the header cell's and the data cell's openings
// and the alignment.
struct Posicion {
    QString cabecera, dato, alineacion;
};

const QList<Posicion> kComprobacion{
    {u" <TH windth = 50 & width = 50><div align="_s, u" <td windth = 50 width=50><div align="_s,
     u"left"_s},
    {u" <TH windth = 50 & width = 50><div align="_s, u" <td windth = 50 width=50><div align="_s,
     u"center"_s},
    {u" <TH windth = 100 & width = 100><div align="_s, u" <td windth = 100 width=100><div align="_s,
     u"left"_s},
    {u" <TH windth = 100 & width = 100><div align="_s, u" <td windth = 100 width=100><div align="_s,
     u"center"_s},
    {u" <TH windth = 30 & width = 30><div align="_s, u" <td windth = 30 width=30><div align="_s,
     u"left"_s},
    {u" <TH windth = 100 & width = 100><div align="_s,
     u" <td windth = 100 width=100><div align= "_s, u"right"_s},
    {u" <TH windth = 20 & width = 20><div align="_s, u" <td windth = 20 width=20><div align= "_s,
     u"center"_s},
    {u" <TH windth 535 & width = 535><div align="_s, u" <td windth = 535 width=535><div align="_s,
     u"left"_s},
};

const QList<Posicion> kEnceste{
    {u" <TH windth = 50 & width = 50><div align="_s, u" <td windth = 50 width=50><div align="_s,
     u"left"_s},
    {u" <TH windth = 50 & width = 50><div align="_s, u" <td windth = 50 width=50><div align="_s,
     u"center"_s},
    {u" <TH windth = 100 & width = 133><div align="_s, u" <td windth = 100 width=133><div align="_s,
     u"left"_s},
    {u" <TH windth = 100 & width = 10><div align="_s, u" <td windth = 100 width=10><div align="_s,
     u"center"_s},
    {u" <TH windth = 30 & width = 731><div align="_s, u" <td windth = 30 width=731><div align="_s,
     u"left"_s},
};

bool soloCifras(const QString& t) {
    return !t.isEmpty() &&
           std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A logo name goes bare as long as no browser could read it otherwise.
bool nombreLlano(const QString& t) {
    return std::all_of(t.cbegin(), t.cend(), [](QChar c) {
        return (c.isLetterOrNumber() && text::fitsCp1252(c)) || c == u'.' || c == u'-' ||
               c == u'_' || c == u'/';
    });
}

QString lineaLogo(const DatosPagina& d) {
    if (d.logo.trimmed().isEmpty()) {
        return {};
    }
    const QString src = nombreLlano(d.logo) ? d.logo : u'"' + escaparHtml(d.logo) + u'"';
    const QString ancho = soloCifras(d.anlogo) ? d.anlogo : u"60"_s;
    const QString alto = soloCifras(d.alogo) ? d.alogo : u"80"_s;
    return u"<h1 align=left><img src="_s + src + u"  width="_s + ancho + u" height="_s + alto +
           u"></h1>"_s;
}

} // namespace

QString escaparHtml(const QString& texto) {
    QString r;
    r.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        switch (c.unicode()) {
        case u'&':
            r += u"&amp;"_s;
            continue;
        case u'<':
            r += u"&lt;"_s;
            continue;
        case u'>':
            r += u"&gt;"_s;
            continue;
        case u'"':
            r += u"&quot;"_s;
            continue;
        default:
            break;
        }
        if (text::fitsCp1252(c)) {
            r += c;
            continue;
        }
        char32_t punto = c.unicode();
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate()) {
            punto = QChar::surrogateToUcs4(c, texto[i + 1]);
            ++i;
        }
        r += u"&#"_s + QString::number(static_cast<uint>(punto)) + u';';
    }
    return r;
}

QStringList lineasPagina(const ListaLlegadas& lista, const DatosPagina& d) {
    const QString fecha = d.ahora.date().toString(u"dd/MM/yyyy"_s);
    const QString hora = d.ahora.time().toString(u"HH:mm:ss"_s);
    const QString cuantas = QString::number(lista.filas.size());
    const QList<Posicion>& disposicion = d.comprobacion ? kComprobacion : kEnceste;
    const qsizetype posiciones = std::min<qsizetype>(lista.columnas.size(), disposicion.size());
    const auto e = escaparHtml;

    QStringList w;
    w << u"<HTML>"_s << u"<HEAD>"_s
      << u"<meta http-equiv=Content-Type content=\"text/html; charset=windows-1252\">"_s
      << u"<Title>resultados-online</Title>"_s
      << u"<meta http-equiv=Refresh content="_s +
             (soloCifras(d.refresco) ? d.refresco : QString()) + u'>'
      << u"</HEAD>"_s << u"<BODY BGCOLOR="_s + kBlanco + u'>' + kSalto
      << u"<h2 align=center><u>"_s + e(d.encabezado) + u"</u></h2>"_s << QString();
    if (const QString logo = lineaLogo(d); !logo.isEmpty()) {
        w << logo;
    }
    w << kTabla + kSalto
      << u"<tr><td>Lugar de Suelta: "_s + e(d.lugar) + u" </td><td><div align=center"_s +
             (d.enceste ? u">Lista , Enceste</div></td><td>&nbsp;</td></tr>"_s
                        : u">Lista , Clasificaci&oacute;n</div></td><td>&nbsp;</td></tr>"_s)
      << u"<tr><td>Fecha de Suelta :"_s + e(d.fecha) +
             u"</td><td>&nbsp;</td><td><div align=Right"_s +
             (d.comprobacion ? u">Fecha de Lectura : "_s + fecha : u">"_s) + u" </div></td></tr>"_s
      << u"<tr><td>Hora de Suelta :"_s + e(d.hora) +
             u"</td><td>&nbsp;</td><td><div align=Right>Hora de la Ultima Lectura : "_s + hora +
             u" </div></td></tr>"_s
      << u"<tr><td>Distancia :"_s + e(d.distancia) + u"</td><td>&nbsp;</td><td><div align=Right"_s +
             (d.enceste ? u">Palomas Encestadas : "_s : u">Palomas Regresadas : "_s) + cuantas +
             u" </div></td></tr>"_s
      << u"</table>"_s;

    QString cabecera = kTabla + kSalto + u"<TR bgcolor="_s + kBlanco + u"> "_s + kSalto;
    for (qsizetype p = 0; p < posiciones; ++p) {
        cabecera +=
            disposicion[p].cabecera + disposicion[p].alineacion +
            u"><font size=FONT_SIZE_ENCABEZDO face=FONT_NAME_ENCABEZDO color=#000000><B>"_s +
            e(lista.columnas[p]) + u"</B></font></div></TH>"_s + kSalto;
    }
    w << cabecera + u"</TR>"_s + kSalto;
    w << u"</table><HR>"_s + kSalto;

    for (qsizetype i = 0; i < lista.filas.size(); ++i) {
        const QStringList& fila = lista.filas[i];
        QString t = i == 0 ? kTabla + kSalto : QString();
        t += u"<TR bgcolor="_s + kBlanco + u" > "_s + kSalto;
        for (qsizetype p = 0; p < posiciones; ++p) {
            t += disposicion[p].dato + disposicion[p].alineacion +
                 u"><font color=#000000 size=FONT_SIZE_CELDA face=FONT_NAME_CELDAS>"_s +
                 e(fila.value(p)) + u"</font></div></td>"_s + kSalto;
        }
        w << t + u"</TR>"_s + kSalto;
    }
    w << u"</table>"_s + kSalto << u"</BODY></HTML>"_s;
    return w;
}

void GenerarPaginaResultados(const QString& ruta, const ListaLlegadas& lista,
                             const DatosPagina& d) {
    text::writeLines(ruta, lineasPagina(lista, d));
}

} // namespace publicacion
