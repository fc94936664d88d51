#include "championships/nacionales/VentanaPrestigio.h"

#include "championships/comun/ClaveGrupo.h"
#include "championships/comun/Contexto.h"
#include "championships/comun/ListadoTexto.h"
#include "championships/comun/PanelListado.h"
#include "championships/comun/ValoresInforme.h"
#include "common/impresion/PresentadorVentana.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Reader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

// Columns of the ranking, the position first.
enum Columna { Orden, Pais, Anilla, Socio, Club, Clasif, Coef, Puntosv, Z };

// The heading of the text listing's rows.
constexpr QStringView kCabecera =
    u"  Ord   Anilla          Socio                           Club      "
    u"         Clasif      Coef.";

FormaCampeonato formaPrestigio(const ProgramState& s, GeneracionPrestigio g, int temporadas,
                               const QString& nombre) {
    const bool desde2014 = g == GeneracionPrestigio::Desde2014;
    const TablasPrestigio t = tablasPrestigio(temporadas);
    const QString puntosv = temporadas == 3 ? u"puntosv"_s : u"Puntosv"_s;
    FormaCampeonato f;
    f.nombre = nombre;
    f.titulo = tituloPrestigio(temporadas, anoCampeonato(s), s.BotonPulsado);
    f.columnas = {{u"Orden"_s, 700},
                  {u"Pais"_s, 600},
                  {u"Anilla"_s, 1300},
                  {u"Socio"_s, 2900},
                  {u"Club"_s, 1500},
                  {u"Clasif"_s, 700, Qt::AlignCenter},
                  {u"Coef"_s, 1000, Qt::AlignRight}};
    f.columnasDetalle = {{u"Codigo"_s, 1000},
                         {u"Nombre"_s, 3000},
                         {u"Fecha"_s, 1000},
                         {u"Modalidad"_s, 1000},
                         {temporadas == 3 ? u"Puesto"_s : u"Orden"_s, 800, Qt::AlignRight},
                         {u"Coef"_s, 1000, Qt::AlignRight}};
    if (desde2014) {
        f.columnas << ui::ListColumn{puntosv, 1000, Qt::AlignRight}
                   << ui::ListColumn{u"Z"_s, 400, Qt::AlignCenter};
        f.columnasDetalle << ui::ListColumn{puntosv, 1000, Qt::AlignRight};
    }
    f.consulta.tabla = t.totales;
    f.consulta.orden = desde2014 ? u"puntostv desc,coef"_s : t.cuenta + u" desc,coef"_s;
    f.consulta.huecos = temporadas == 3;
    f.prefijoDetalle = u"Anilla N\u00ba : "_s;
    f.busqueda = lookups::TipoBusqueda::Anilla;
    f.anchoTwips = desde2014 ? (temporadas == 3 ? 10500 : 10000) : (temporadas == 3 ? 8500 : 8300);
    f.altoTwips = temporadas == 3 ? 9000 : 8500;
    return f;
}

QString fecha(const QVariant& v) {
    return v.isNull() ? QString() : vb::Format(v.toDate(), u"dd/mm/yy"_s);
}

bool esEnter(QEvent* e) {
    if (e->type() != QEvent::KeyPress) {
        return false;
    }
    const int k = static_cast<QKeyEvent*>(e)->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}

} // namespace

VentanaPrestigio::VentanaPrestigio(ProgramState& state, GeneracionPrestigio g, int n,
                                   const QString& nombre, QWidget* parent)
    : VentanaCampeonato(state, formaPrestigio(state, g, n, nombre), parent), generacion(g),
      temporadas(n) {
    primera_ = anoCampeonato(s);
    Command3 = agregarBoton(u"&Campeonato"_s, u"Command3"_s, [this] { ImprimirCampeonato(); });
    Command12 = agregarBoton(u"Revision"_s, u"Command12"_s, [this] { RevisionCampeonato(); });

    // The seasons.
    Frame4 = ui::groupBox(this, u"A\u00f1os"_s, u"Frame4"_s);
    auto* h4 = new QHBoxLayout(Frame4);
    const QStringList ordinales = {u"1\u00ba"_s, u"2\u00ba"_s, u"3\u00ba"_s};
    for (int i = 0; i < temporadas; ++i) {
        h4->addWidget(ui::label(Frame4, ordinales[i] + (temporadas == 3 ? u":"_s : QString()),
                                u"Label%1"_s.arg(5 + i)));
        QLineEdit* t = ui::lineEdit(Frame4, u"Text%1"_s.arg(3 + i), 4);
        ui::limitTo(t, 4);
        t->installEventFilter(this);
        h4->addWidget(t);
        anos_.append(t);
    }
    Command11 = ui::button(Frame4, u"Aceptar"_s, u"Command11"_s);
    h4->addWidget(Command11);
    ui::onClicked(Command11, s.services.dialogs, [this] { aceptar(); });
    LabelAnos = ui::label(this, temporadas == 3 ? u"A\u00f1os :"_s : QString(),
                          temporadas == 3 ? u"Label8"_s : u"Label7"_s);
    LabelAnos->setVisible(temporadas == 3);
    Frame5 = ui::groupBox(this, desde2014() ? u"A\u00f1o"_s : QString(), u"Frame5"_s);
    auto* h5 = new QHBoxLayout(Frame5);
    barra_ = new QProgressBar(Frame5);
    barra_->setObjectName(u"ProgressBar1"_s);
    barra_->setVisible(desde2014());
    h5->addWidget(barra_);
    h5->addWidget(ui::label(
        Frame5, temporadas == 3 ? u"Espere por Favor.........."_s : u"Espere por Favor ....."_s,
        temporadas == 3 ? u"Label9"_s : u"Label8"_s));
    Frame5->hide();
    auto* anos = new QHBoxLayout;
    anos->addWidget(Frame4);
    anos->addWidget(LabelAnos);
    anos->addWidget(Frame5, 1);
    anos->addStretch();
    auto* v = qobject_cast<QVBoxLayout*>(layout());
    v->insertLayout(1, anos);

    // The prints of each generation hide only rings, and only from 2014.
    auto* licencias = findChild<QCheckBox*>(u"Check2"_s);
    auto* anillas = findChild<QCheckBox*>(u"Check3"_s);
    const bool soloLicencias = !desde2014() && temporadas == 3;
    licencias->setVisible(soloLicencias);
    licencias->setChecked(false);
    anillas->setVisible(!soloLicencias);

    // "D&etalles" titles the frame with the member's name as well.
    if (auto* detalles = findChild<QPushButton*>(u"Command10"_s)) {
        connect(detalles, &QPushButton::pressed, this, [this] { conNombre_ = true; });
    }

    if (!desde2014()) {
        Command4 = agregarBoton(u"&Documento"_s, u"Command4"_s, [this] { Frame1->abrir(); });
        Frame1 = new PanelListado(s, this,
                                  temporadas == 3 ? u"\u00bf Deseas Guardar en ?"_s
                                                  : u"\u00bf Desea Guardar en ?"_s,
                                  u"Command5"_s, u"Command6"_s);
        v->insertWidget(v->count() - 1, Frame1);
        ui::onClicked(Frame1->si(), s.services.dialogs, [this] { GrabarDocumento(); });
        ui::onClicked(Frame1->no(), s.services.dialogs, [this] {
            Frame1->hide();
            lista()->setFocus();
        });
    }

    // The seasons proposed: the working one and those before it (before
    // 2014 the three-season window proposes them as the boxes get the focus).
    const QString confano = db::textOrEmpty(s.rsConfig, u"confano"_s);
    anos_[0]->setText(confano);
    if (desde2014() || temporadas == 2) {
        for (int i = 1; i < temporadas; ++i) {
            anos_[i]->setText(QString::number(anoCampeonato(s) - i));
        }
    }
    setTabOrder(anos_.last(), Command11);
}

QString VentanaPrestigio::caption() const {
    return LabelAnos->text();
}

void VentanaPrestigio::rellenarAno(int i) {
    if (i > 0 && !desde2014() && temporadas == 3) {
        anos_[i]->setText(QString::number(vb::Val(anos_[i - 1]->text()) - 1));
    }
    QTimer::singleShot(0, anos_[i], [b = anos_[i]] { b->selectAll(); });
}

bool VentanaPrestigio::filtrar(QObject* o, QEvent* e) {
    const int i = anos_.indexOf(qobject_cast<QLineEdit*>(o));
    if (i >= 0) {
        if (esEnter(e)) {
            focusNextChild();
            return true;
        }
        if (e->type() == QEvent::FocusIn && ui::isOwnFocusChange(e)) {
            rellenarAno(i);
        }
        return false;
    }
    if (o == lista() && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (esEnter(e)) {
            focusNextChild(); // Enter moves on; the details open by a typed character
            return true;
        }
        const QString t = k->text();
        if (!t.isEmpty() && t[0].isPrint() && !(k->modifiers() & Qt::ControlModifier)) {
            conNombre_ = temporadas == 3;
            abrirDetalle();
            return true;
        }
    }
    return VentanaCampeonato::filtrar(o, e);
}

void VentanaPrestigio::faltaAno() {
    s.services.dialogs->message(temporadas == 3 ? u"FALTA ALGUN A\u00d1O ANTERIOR"_s
                                                : u"FALTA El A\u00d1O ANTERIOR"_s,
                                ui::Buttons::Ok, ui::Icon::Information, u"Aviso"_s);
    if (temporadas == 3) {
        Frame4->show();
        LabelAnos->setText(u"A\u00f1os : "_s);
        anos_[1]->setFocus();
    } else {
        for (QLineEdit* t : anos_) {
            t->clear();
        }
        anos_[0]->setFocus();
    }
    if (auto* buscar = findChild<QPushButton*>(u"Command1"_s)) {
        buscar->setEnabled(false);
    }
    Command3->setEnabled(false);
}

bool VentanaPrestigio::aceptar() {
    const std::optional<QStringList> escritos = anosEscritos(anos_);
    if (!escritos) {
        return false;
    }
    const QStringList& anos = *escritos;
    LabelAnos->setText(captionPrestigio(anos));
    LabelAnos->show();
    bool faltan = false;
    for (const QString& a : anos) {
        faltan = faltan || !hayTemporada(s, a);
    }
    ResultadoPrestigio res;
    const bool hecho = calcularYListar([&] {
        if (faltan) {
            faltaAno();
            return false;
        }
        if (temporadas == 3) {
            Frame4->hide();
        }
        Frame5->setTitle(desde2014() ? u"A\u00f1o : "_s + anos[0] : QString());
        Frame5->show();
        repaint();

        const int trabajo = anoCampeonato(s);
        ReglasPrestigio r = reglasPrestigio(generacion, temporadas, trabajo, s.BotonPulsado);
        r.zczs = zczsCampeonato(s);
        try {
            std::vector<db::Database> bases = abrirTemporadas(s, anos);
            const QList<TemporadaPrestigio> ts = temporadasPrestigio(anos, bases);
            const ProgresoPrestigio avance = avanceTemporadas(barra_, [&](int temporada) {
                if (desde2014()) {
                    Frame5->setTitle(u"A\u00f1o : "_s + anos.value(temporada));
                }
            });
            res = calcularPrestigio(ts, s.campeonato.dbCampna, r, caption(), avance);
        } catch (const db::Error&) {
            Frame5->hide();
            Frame4->show();
            throw;
        }
        if (desde2014() && trabajo >= 2022) {
            s.campeonato.NSectorCampeonato = res.ultimoSector;
        }
        Frame4->hide();
        Frame5->hide();
        primera_ = anos[0].toInt();
        return true;
    });
    if (!hecho) {
        return false;
    }
    avisarSinReferencia(res.sinReferencia);
    return true;
}

Miembros VentanaPrestigio::miembros() {
    // Every listing leaves the national prints' staging table empty.
    escribirCamptonac(s.campeonato.dbCampna, {});
    // The first season's members, read from its own file; without one, the
    // working season's.
    if (primera_ > 0) {
        db::Database primera = abrirTemporada(s, primera_);
        if (primera.isOpen()) {
            return leerMiembros(primera, anoCampeonato(s));
        }
    }
    return VentanaCampeonato::miembros();
}

QStringList VentanaPrestigio::columnasFila(const db::Reader& r, const Titular& t) {
    QStringList c = {r.text(u"pais"_s),
                     r.text(u"anilla"_s).trimmed(),
                     t.nombre,
                     t.club,
                     vb::CStr(r.number(tablasPrestigio(temporadas).cuenta)),
                     vb::Format(r.number(u"coef"_s), u"0.0000"_s)};
    if (desde2014()) {
        c << vb::Format(r.number(u"puntostv"_s), u"0.00"_s) << r.text(u"zona"_s);
    }
    return c;
}

QList<QStringList> VentanaPrestigio::filasDetalle(const FilaClasificacion& fila) {
    const TablasPrestigio t = tablasPrestigio(temporadas);
    QList<QStringList> filas;
    db::Reader r = s.campeonato.dbCampna.read(u"select codigo, cnombre, fecha, "_s + t.modalidad +
                                                  u", puesto, coef, puntosv from "_s + t.detalle +
                                                  u" where trim(anilla) = ? order by codigo"_s +
                                                  (desde2014() ? u", puntosv desc"_s : QString()),
                                              {fila.columnas.value(Anilla).trimmed()});
    while (r.next()) {
        QStringList f = {r.text(0).trimmed(),   r.text(1).trimmed(),
                         fecha(r.value(2)),     r.text(3),
                         vb::CStr(r.number(4)), vb::Format(r.number(5), u"0.0000"_s)};
        if (desde2014()) {
            f << vb::Format(r.number(6), u"0.00"_s);
        }
        filas.append(f);
    }
    return filas;
}

QString VentanaPrestigio::textoDetalle(const QStringList& c) const {
    const bool nombre = conNombre_ || temporadas == 3;
    const_cast<VentanaPrestigio*>(this)->conNombre_ = false;
    if (nombre) {
        return c.value(Pais) + u' ' + c.value(Anilla) + u"   "_s + c.value(Socio);
    }
    return c.value(Pais) + u"   "_s + c.value(Anilla);
}

QList<FilaInforme> VentanaPrestigio::filasCampeonato() {
    const auto [titulo, ano, fede, zona] = cabeceraInforme();
    const bool ocultar = desde2014() && ocultarAnillas();
    QList<FilaInforme> filas;
    for (const FilaClasificacion& f : this->filas()) {
        const QStringList& c = f.columnas;
        FilaInforme fila = {{u"anilla"_s, mascaraAnilla(c[Anilla], ocultar)},
                            {u"socio"_s, c[Socio]},
                            {u"club"_s, c[Club]},
                            {u"titulo"_s, titulo},
                            {u"a\u00f1o"_s, ano},
                            {u"fede"_s, fede},
                            {u"clasif"_s, entero(numero(c[Clasif]))},
                            {u"coef"_s, numero(c[Coef])},
                            {u"orden"_s, f.clave.toInt()},
                            {u"prestigio"_s, caption()},
                            {u"tzona"_s, zona}};
        if (desde2014()) {
            fila.append({u"puntosti"_s, numero(c[Puntosv])});
        }
        filas.append(fila);
    }
    return filas;
}

QList<FilaInforme> VentanaPrestigio::filasRevision() {
    const TablasPrestigio t = tablasPrestigio(temporadas);
    const auto [titulo, ano, fede, zona] = cabeceraInforme();
    // The working season's clubs by short name, as the list shows them.
    QHash<QString, QString> zonas;
    {
        db::Reader c = s.dbPal.read(u"select cnombrea, czona from club"_s);
        while (c.next()) {
            const QString k = c.text(0).trimmed();
            if (!zonas.contains(k)) {
                zonas.insert(k, c.text(1).trimmed());
            }
        }
    }
    const QHash<QString, QList<QVariantList>> premios = filasPorClave(
        s.campeonato.dbCampna,
        u"select anilla, codigo, puesto, ano, cnombre, fecha, palc, coef, "_s + t.modalidad +
            u", puntosv from "_s + t.detalle + u" order by trim(anilla), codigo"_s,
        false);
    QList<FilaInforme> filas;
    for (const FilaClasificacion& f : this->filas()) {
        const QStringList& c = f.columnas;
        const QString club = c[Club].trimmed();
        const bool hayClub = zonas.contains(club);
        for (const QVariantList& v : premios.value(c[Anilla].trimmed())) {
            const double palc = v[5].toDouble();
            FilaInforme fila = {{u"socio"_s, c[Socio]},
                                {u"club"_s, c[Club]},
                                {u"puntos"_s, 1},
                                {u"coef"_s, vb::Format(v[6].toDouble(), u"0.0000"_s)},
                                {u"titulo"_s, titulo},
                                {u"a\u00f1o"_s, ano},
                                {u"fede"_s, fede},
                                {u"anilla"_s, c[Anilla]},
                                {u"puesto"_s, v[1]},
                                {u"zona"_s, zonas.value(club)},
                                {u"nclub"_s, hayClub ? club : QString()},
                                {u"codigo"_s, v[0].toString()},
                                {u"modalidad"_s, v[7]},
                                {u"30cien"_s, treintaCien(palc, 30.0)},
                                {u"palc"_s, entero(palc)},
                                {u"ncodigo"_s, v[3]},
                                {u"fecconc"_s, fecha(v[4])},
                                {u"puntost"_s, entero(numero(c[Clasif]))},
                                {u"coeft"_s, numero(c[Coef])},
                                {u"orden"_s, f.clave.toInt()},
                                {u"a\u00f1op"_s, v[2]},
                                {u"prestigio"_s, caption().trimmed()},
                                {u"tzona"_s, zona}};
            if (desde2014()) {
                fila.append({u"puntosti"_s, numero(c[Puntosv])});
                fila.append({u"puntosi"_s, v[8]});
            }
            filas.append(fila);
        }
    }
    return filas;
}

void VentanaPrestigio::imprimir(const QString& plantilla, const QList<FilaInforme>& filas,
                                const AvanceFilas& avance) {
    ui::ListView* l = lista();
    if (l->rowCount() > 0) {
        l->selectRow(l->row(l->rowCount() - 1)); // the print walks the list down
    }
    imprimirNacional(s, plantilla,
                     desde2014() ? s.campeonato.RutaInformesNacionales : report::Folder::Nacionales,
                     filas, *impresion::PresentadorVentana(s, this), avance);
}

void VentanaPrestigio::ImprimirCampeonato() {
    try {
        imprimir(u"cnprest%1.rpt"_s.arg(temporadas), filasCampeonato());
    } catch (const db::Error& e) {
        mostrarError(e.description());
    }
}

void VentanaPrestigio::RevisionCampeonato() {
    // Every counted prize of every listed ring is staged: the bar follows
    // them and is gone before the report shows.
    QProgressBar* barra = progreso();
    const auto avance = avanceBarra();
    try {
        imprimir(u"cnprestr.rpt"_s, filasRevision(), [&](qint64 hecho, qint64 total) {
            avance(hecho, total);
            if (hecho == total) {
                barra->hide();
            }
        });
    } catch (const db::Error& e) {
        mostrarError(e.description());
    }
    barra->hide();
}

QStringList VentanaPrestigio::lineasDocumento() {
    const QString fede = db::textOrEmpty(s.rsConfig, u"confnosist"_s);
    const QString ano = db::textOrEmpty(s.rsConfig, u"confano"_s);
    const QString blancos(kAnchoListado, u' ');
    QStringList l = {centrar(fede), raya(), blancos, blancos, centrar(forma.titulo + u' ' + ano),
                     raya()};
    if (temporadas == 3) {
        l << centrar(caption().trimmed());
    }
    l << blancos << blancos << kCabecera.toString() << raya();
    for (const QStringList& c : lista()->rowTexts()) {
        // Numbers wider than their columns are written whole.
        l << u"  "_s + columnaNumero(c.value(Orden), 3, Alineacion::Izquierda) + u"  "_s +
                 columnaTexto(c.value(Pais).trimmed(), 3) +
                 columnaTexto(c.value(Anilla).trimmed(), 10) + u"  "_s +
                 columnaTexto(c.value(Socio), 30) + u"   "_s + columnaTexto(c.value(Club), 12) +
                 QString(11, u' ') + columnaNumero(c.value(Clasif), 1, Alineacion::Izquierda) +
                 QString(7, u' ') + columnaNumero(c.value(Coef), 6, Alineacion::Izquierda);
    }
    return l;
}

void VentanaPrestigio::GrabarDocumento() {
    const QString yy = db::textOrEmpty(s.rsConfig, u"confano"_s).mid(2, 2);
    const QString n = QString::number(temporadas);
    const QStringList lineas = lineasDocumento();
    if (!Frame1->grabar(u"cnprest"_s + n + yy + u".txt"_s, lineas,
                        u"CnPrest"_s + n + yy + u".pdf"_s)) {
        return;
    }
    ui::ListView* l = lista();
    if (l->rowCount() > 0) {
        l->selectRow(l->row(0));
    }
    l->setFocus();
}

Cnpres142::Cnpres142(ProgramState& state, QWidget* parent)
    : VentanaPrestigio(state, GeneracionPrestigio::Desde2014, 2, Nombre, parent) {}

Cnpres2::Cnpres2(ProgramState& state, QWidget* parent)
    : VentanaPrestigio(state, GeneracionPrestigio::Anterior, 2, Nombre, parent) {
    salirDevuelveColor();
}

Cnpres143::Cnpres143(ProgramState& state, QWidget* parent)
    : VentanaPrestigio(state, GeneracionPrestigio::Desde2014, 3, Nombre, parent) {}

Cnpres3::Cnpres3(ProgramState& state, QWidget* parent)
    : VentanaPrestigio(state, GeneracionPrestigio::Anterior, 3, Nombre, parent) {
    salirDevuelveColor();
}

} // namespace campeonatos
