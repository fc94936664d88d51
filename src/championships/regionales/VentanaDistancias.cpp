/*
 * Computes one regional championship into the work database dbCampre, lists its standings by
 * province and builds the rows of its two printed reports. The menu button pressed, the region's
 * rule and the season's settings decide the title, the columns and which controls are offered.
 * calcular, empezar and aceptar end in computar or computarBrezalia, which hand their work to
 * calcularYListar; listar then reads the standings back. The detail, the print and the revision
 * start from the rows listed, picking cells by column position, so columnas() and desplazamiento()
 * must change together. With dbCampre closed, these actions compute and print nothing.
 */
#include "championships/regionales/VentanaDistancias.h"

#include "championships/comun/Contexto.h"
#include "championships/comun/ImpresionRegional.h"
#include "championships/comun/ValoresInforme.h"
#include "common/impresion/PresentadorVentana.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Reader.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

// The five buttons count alike for the computation and the reports, but "Command49" keeps its
// province label and, once rows are listed, its province filter; those two places test for it by
// name.
bool esColombodromo(const QString& boton) {
    static const QStringList venue{u"Command40"_s, u"Command41"_s, u"Command42"_s, u"Command43"_s,
                                   u"Command49"_s};
    return venue.contains(boton);
}

// The constructor keeps the result in regla. formaRegional has to ask again because it runs before
// the window's members exist.
ReglaRegion reglaDe(const ProgramState& s) {
    return reglaRegion(db::fieldOrEmpty(s.rsConfig, u"comunidad"_s));
}

// Any scoring other than "P" counts as speed scoring here, which adds the "PVeloc" column to the
// detail.
bool puntos(const ProgramState& s) {
    return s.campeonato.TipoPuntuacion == u"P"_s;
}

// The boxes as the opening sets them: the season's settings, or for the
// venue's championships their state at creation (quitar clear, the joins on).
AjustesRegionales ajustesApertura(const ProgramState& s, const QString& boton) {
    AjustesRegionales a;
    // uvmf is a text setting that is on only when it holds exactly "S", while the other two are
    // read as booleans.
    a.uvmf = db::textOrEmpty(s.rsCamptos, u"uvmf"_s) == u"S"_s;
    a.unir = db::fieldOrEmpty(s.rsCamptos, u"unir"_s).toBool();
    a.quitar = db::fieldOrEmpty(s.rsCamptos, u"quitar"_s).toBool();
    // Only the casilla fields differ for the venue; unir and quitar keep the season's values. The
    // constructor's decision to wait for the count and filasRevision both look at quitar, not at
    // casillaQuitar.
    if (esColombodromo(boton)) {
        a.casillaUnir = true;
        a.casillaQuitar = false;
    } else {
        a.casillaUnir = a.unir;
        a.casillaQuitar = a.quitar;
    }
    return a;
}

QString caption(const ProgramState& s) {
    const QVariant comunidad = db::fieldOrEmpty(s.rsConfig, u"comunidad"_s);
    if (comunidad.isNull() || comunidad.toString() == u"Otras"_s) {
        return u"Campeonatos Regionales"_s;
    }
    return u"Campeonato Regional de "_s + comunidad.toString();
}

// With kor on, "OZona" takes index 1 and every later column moves up by one: "Licencia" goes from
// 1 to 2, "Puntos" from 4 to 5 and "Coef" from 9 to 10. The readers of the listed rows add
// desplazamiento() for this, so a column inserted or moved here shifts what they print.
QList<ui::ListColumn> columnas(bool kor, double anchoZona = 500) {
    QList<ui::ListColumn> c{{u"Orden"_s, 600}};
    if (kor) {
        c << ui::ListColumn{u"OZona"_s, 600};
    }
    c << ui::ListColumn{u"Licencia"_s, 1101, Qt::AlignRight} << ui::ListColumn{u"Socio"_s, 3640}
      << ui::ListColumn{u"Club"_s, 1440} << ui::ListColumn{u"Puntos"_s, 540, Qt::AlignCenter}
      << ui::ListColumn{u"PVeloc"_s, 1040, Qt::AlignRight}
      << ui::ListColumn{u"Vuelos"_s, 500, Qt::AlignCenter}
      << ui::ListColumn{u"T"_s, 450, Qt::AlignCenter}
      << ui::ListColumn{u"Lic2"_s, 1100, Qt::AlignRight}
      << ui::ListColumn{u"Coef"_s, 1100, Qt::AlignRight}
      << ui::ListColumn{u"Z"_s, anchoZona, Qt::AlignCenter};
    return c;
}

// filasDetalle must append its cells in this same order: seven under points scoring, eight
// otherwise, since "PVeloc" then stands between "Ptos" and "Coef".
QList<ui::ListColumn> columnasDetalle(bool porPuntos) {
    QList<ui::ListColumn> c{{u"Codigo"_s, 700},
                            {u"Nombre"_s, 2640},
                            {u"Fecha"_s, 1000},
                            {u"Modalidad"_s, 1400},
                            {u"Ptos"_s, 500, Qt::AlignRight}};
    if (!porPuntos) {
        c << ui::ListColumn{u"PVeloc"_s, 1040, Qt::AlignRight};
    }
    c << ui::ListColumn{u"Coef"_s, porPuntos ? 1040.0 : 1100.0, Qt::AlignRight}
      << ui::ListColumn{u"Q"_s, 300, Qt::AlignCenter};
    return c;
}

// The constructor passes this to its base class, before boton, regla, fondo_ and the check boxes
// exist. That is why it is a free function that works from the state alone and takes the boxes'
// values from ajustesApertura. The Fondo window gets the twelve columns whatever the region's rule
// is.
FormaCampeonato formaRegional(const ProgramState& s, bool fondo) {
    const QString boton = s.BotonPulsado;
    const ReglaRegion regla = reglaDe(s);
    return {
        .nombre = fondo ? CAFondGF::Nombre : CAvelmf::Nombre,
        .titulo = fondo ? u"CAMPEONATO REGIONAL DE FONDO-G.FONDO"_s
                        : tituloRegional(boton, regla, s.campeonato.AmbitoCampeonato,
                                         ajustesApertura(s, boton)),
        .caption = fondo ? u"Campeonato Regional Kordia"_s : caption(s),
        .anchoTwips = 13300,
        .altoTwips = 8500,
        .columnas = fondo ? columnas(true, 520) : columnas(regla == ReglaRegion::Kor),
        .zona = {.marco = u"Filtrar Provincia"_s,
                 .prefijo = u"Provincia "_s,
                 .etiquetaInicial = fondo ? u"Provincias Todas"_s : QString(),
                 .nombreMarco = u"Frame3"_s,
                 .nombreEtiqueta = u"Label2"_s},
        .detalle = {.columnas = columnasDetalle(puntos(s))},
        .marcas = {.anillas = false, .nombreLicencias = u"Check1"_s},
    };
}

// The race class as the detail names it.
QString modalidad(const QString& m) {
    static const QHash<QString, QString> nombres{
        {u"V"_s, u"Velocidad"_s},    {u"M"_s, u"Medio Fondo"_s}, {u"F"_s, u"Fondo"_s},
        {u"G"_s, u"Gran Fondo 3"_s}, {u"J"_s, u"Jovenes"_s},     {u"P"_s, u"P.A\u00f1o"_s},
        {u"C"_s, u"GF 3"_s}};
    // A code that is not in the table is shown as it came: "F" gives "Fondo", while an unlisted
    // "X" stays "X".
    return nombres.value(m, m);
}

bool esKordia(const ProgramState& s) {
    return db::fieldOrEmpty(s.rsConfig, u"comunidad"_s).toString() == u"Kordia"_s;
}

// A number for a text column of camptos: a whole value without decimals.
QVariant cifra(double v) {
    // 12.0 becomes the integer 12 and 12.5 stays a double. The limit keeps the cast within 64
    // bits, in a range where a double still holds every whole number exactly; larger values,
    // infinities and NaN are returned as they are.
    if (v == std::floor(v) && std::abs(v) < 1e15) {
        return static_cast<qint64>(v);
    }
    return v;
}

// A whole number as a Long column holds it (a print field of 32 bits).
qint32 entero32(double v) {
    // Clamping comes before the cast because converting a double outside the 32-bit range is
    // undefined in C++. 3000000000 therefore ends as 2147483647.
    return static_cast<qint32>(std::clamp(vb::Round(v), -2147483648.0, 2147483647.0));
}

} // namespace

CAvelmf::CAvelmf(ProgramState& state, QWidget* parent) : CAvelmf(state, false, parent) {}

// boton and regla are copies taken at the opening, so a later change of BotonPulsado does not
// alter which championship this window computes, lists or prints.
CAvelmf::CAvelmf(ProgramState& state, bool fondo, QWidget* parent)
    : VentanaCampeonato(state, formaRegional(state, fondo), parent), boton(state.BotonPulsado),
      regla(reglaDe(state)), fondo_(fondo) {
    const AjustesRegionales a = ajustesApertura(s, boton);

    Frame1 = ui::groupBox(this, u"Filtrar vuelos"_s, u"Frame1"_s);
    Text1 = ui::lineEdit(Frame1, u"Text1"_s, 3);
    Text1->setText(cuentaInicial(boton));
    Command4 = ui::button(Frame1, u"Enpezar"_s, u"Command4"_s);
    auto* h1 = new QHBoxLayout(Frame1);
    h1->addWidget(Text1);
    h1->addWidget(Command4);
    quitar = ui::checkBox(this, u"Quitar el Peor Vuelo"_s, u"quitar"_s);
    Unir = ui::checkBox(this, u"Unir Fondo -Gran Fondo"_s, u"Unir"_s);
    uvmf = ui::checkBox(this, u"Unir Veloc.M.Fondo"_s, u"uvmf"_s);
    // They show the season's settings, which are changed elsewhere.
    for (QCheckBox* c : {quitar, Unir, uvmf}) {
        c->setEnabled(false);
    }
    Frame4 = ui::groupBox(this, {}, u"Frame4"_s);
    Option1 = ui::radioButton(Frame4, u"Velocidad"_s, u"Option1"_s);
    Option2 = ui::radioButton(Frame4, u"Medio Fondo"_s, u"Option2"_s);
    Command5 = ui::button(Frame4, u"Aceptar"_s, u"Command5"_s);
    // One option must be on even where Frame4 stays hidden: computarBrezalia reads Option1 for
    // every Brezalia button, so the others compute with opcion1 true.
    Option1->setChecked(true);
    auto* h4 = new QHBoxLayout(Frame4);
    h4->addWidget(Option1);
    h4->addWidget(Option2);
    h4->addWidget(Command5);
    Frame4->hide();
    // A row of the run's own frames above the province filter; the settings
    // beside the filter.
    auto* fila = new QHBoxLayout;
    fila->addWidget(Frame1);
    fila->addWidget(Frame4);
    fila->addStretch();
    // Index 1 places the row after the first item of the window's column.
    columna()->insertLayout(1, fila);
    for (QCheckBox* c : {quitar, Unir, uvmf}) {
        filaFiltros()->addWidget(c);
    }

    if (!fondo_) {
        etiquetaZona()->setText(u"Todas las Provincias"_s);
    }
    // listado() enables this box once there are rows to show, and disables it again when there are
    // none.
    casillaLicencias()->setEnabled(false);
    if (fondo_) {
        // Only Unir takes part; the licences are shown until ticked here.
        quitar->setChecked(a.quitar);
        Unir->setChecked(a.unir);
        uvmf->setChecked(a.uvmf);
        uvmf->setVisible(a.uvmf);
        marcoZona()->setEnabled(false);
        casillaLicencias()->setChecked(false);
    } else if (esColombodromo(boton)) {
        // These values matter although the boxes are hidden, because ajustes() reads the boxes.
        // uvmf is thus on for the venue even when the season's setting is off.
        quitar->setChecked(false);
        Unir->setChecked(true);
        uvmf->setChecked(true);
        for (QWidget* w : std::initializer_list<QWidget*>{quitar, Unir, uvmf, marcoZona()}) {
            w->hide();
        }
        if (boton != u"Command49"_s) {
            etiquetaZona()->clear();
        }
    } else {
        quitar->setChecked(a.quitar);
        Unir->setChecked(a.unir);
        uvmf->setChecked(a.uvmf);
        marcoZona()->setEnabled(false);
    }

    // The options only choose what the Brezalia path computes: elsewhere it
    // would write every row with 0 points, so they are offered there alone.
    if (regla == ReglaRegion::Brezalia && !fondo_) {
        // These two buttons reuse the options for all or designated pigeons, so their captions
        // change and elegirOpcion() also swaps the title. "Command13" keeps "Velocidad" and "Medio
        // Fondo".
        if (boton == u"Command12"_s || boton == u"Command14"_s) {
            Option1->setText(u"Todas las Palomas"_s);
            Option2->setText(u"Palomas Designadas"_s);
            Frame4->show();
        } else if (boton == u"Command13"_s) {
            Frame4->show();
        }
    }

    ui::onClicked(Command4, s.services.dialogs, [this] { empezar(); });
    ui::onClicked(Command5, s.services.dialogs, [this] { aceptar(); });
    for (QRadioButton* o : {Option1, Option2}) {
        ui::onClicked(o, s.services.dialogs, [this] { proteger([this] { elegirOpcion(); }); });
    }
    Command3 = agregarBoton(u"&Imprimir"_s, u"Command3"_s, [this] { ImprimirCampeonato(); });
    Command6 = agregarBoton(u"Revison"_s, u"Command6"_s, [this] { RevisionCampeonato(); });
    // Dropping the worst flight waits for the count; else the timer computes.
    // The Fondo window computes at once and keeps "Filtrar vuelos" shown.
    if (fondo_) {
        Frame1->show();
        arrancar_ = true;
    } else if (a.quitar) {
        Frame1->show();
    } else {
        Frame1->hide();
        arrancar_ = true;
    }
}

bool CAvelmf::colombodromo() const {
    return esColombodromo(boton);
}

// The condition has to match the one formaRegional uses to ask for "OZona". Add the result to a
// column's plain index: the points are at 4 + 0 = 4, or at 4 + 1 = 5 with "OZona".
int CAvelmf::desplazamiento() const {
    return fondo_ || regla == ReglaRegion::Kor ? 1 : 0;
}

void CAvelmf::showEvent(QShowEvent* e) {
    VentanaCampeonato::showEvent(e);
    if (arrancar_) {
        // Cleared before the timer is set, so hiding and showing the window again does not compute
        // a second time. With this window as the timer's context, Qt drops the call if the window
        // is destroyed first.
        arrancar_ = false;
        QTimer::singleShot(10, this, [this] { proteger([this] { calcular(); }); });
    }
}

AjustesRegionales CAvelmf::ajustes() const {
    // The opening's values are the base and the boxes and the count replace their part of them;
    // unir and quitar stay the season's.
    AjustesRegionales a = ajustesApertura(s, boton);
    a.casillaUnir = Unir->isChecked();
    a.casillaQuitar = quitar->isChecked();
    a.uvmf = uvmf->isChecked();
    a.cuenta = static_cast<int>(vb::Val(Text1->text()));
    return a;
}

// avance is left unset here. Only computar adds the progress bar to it; the Brezalia computation
// and the revision run with the entry as it is.
EntradaRegional CAvelmf::entrada() const {
    EntradaRegional e;
    e.clase = s.campeonato.ClaseConcursoRegional;
    e.tipoPuntuacion = s.campeonato.TipoPuntuacion;
    e.ano = anoCampeonato(s);
    e.zczs = db::fieldOrEmpty(s.rsConfig, u"zczs"_s);
    return e;
}

// Besides the computation, filasDetalle takes its table name from this result and filasRevision
// passes it on. They match what was computed because the boxes it depends on are disabled for the
// user.
CampeonatoRegional CAvelmf::campeonato() const {
    const AjustesRegionales a = ajustes();
    if (!fondo_) {
        return campeonatoRegional(boton, regla, a);
    }
    FondoGranFondo f;
    f.regla = regla;
    f.kordia = esKordia(s);
    f.unir = a.casillaUnir;
    return campeonatoFondo(f);
}

// The lambda captures by reference, its parameter included, so it has to run before this method
// returns. Its result tells calcularYListar whether anything was computed.
bool CAvelmf::computar(bool categorias) {
    return calcularYListar([&] {
        // Opened without the menu's work database there is nothing to compute into.
        if (!s.campeonato.dbCampre.isOpen()) {
            return false;
        }
        // The refresh comes first because the computation that follows works from the same dbPal.
        if (categorias) {
            actualizarCategorias(s.dbPal);
        }
        EntradaRegional e = entrada();
        e.avance = avanceBarra();
        calcularRegional(s.dbPal, s.campeonato.dbCampre, campeonato(), e, ajustes(), datos());
        return true;
    });
}

bool CAvelmf::computarBrezalia() {
    return calcularYListar([&] {
        if (!s.campeonato.dbCampre.isOpen()) {
            return false;
        }
        Brezalia b;
        b.boton = boton;
        b.regla = regla;
        b.opcion1 = Option1->isChecked();
        // The count comes from the camptos column that cuentaBrezalia names for the button, and is
        // 0 when it names none. The count typed in Text1 travels separately, inside ajustes().
        const QString campo = cuentaBrezalia(boton);
        b.cuenta =
            campo.isEmpty() ? 0 : static_cast<int>(vb::Val(db::textOrEmpty(s.rsCamptos, campo)));
        calcularBrezalia(s.dbPal, s.campeonato.dbCampre, b, entrada(), ajustes(), datos());
        return true;
    });
}

void CAvelmf::calcular() {
    // Set before the work starts, so it says that the opening's computation was begun, not that it
    // succeeded.
    calculado_ = true;
    if (regla == ReglaRegion::Brezalia && !fondo_) {
        computarBrezalia();
    } else {
        computar(!fondo_ && (boton == u"Command19"_s || boton == u"Command35"_s));
    }
}

void CAvelmf::aceptar() {
    computarBrezalia();
}

// Only the title changes; the rows listed stay those of the last computation until "Aceptar" is
// pressed. The reports take their title from this label, so they follow the option at once.
void CAvelmf::elegirOpcion() {
    if (boton == u"Command12"_s || boton == u"Command14"_s) {
        titulo()->setText(Option1->isChecked() ? u"CAMPEONATO REGIONAL FONDO GRAN FONDO"_s
                                               : u"CAMPEONATO REGIONAL FONDO GRAN FONDO (DESIG)"_s);
    }
}

void CAvelmf::empezar() {
    computar(false);
}

// Each listing, a change of province included, empties camptos and reads the standings again from
// the computed tables without recomputing them. The Fondo window asks for the "Command12" listing
// under the Kor rule whatever its button and region, which fits its fixed twelve columns.
QList<FilaClasificacion> CAvelmf::listar(const QString& zona) {
    if (!s.campeonato.dbCampre.isOpen()) {
        return {};
    }
    db::Database& campre = s.campeonato.dbCampre;
    // The print stages its rows afresh: the listing leaves it empty.
    campre.execute(u"delete from camptos"_s);
    const int ano = anoCampeonato(s);
    const ListadoRegional l =
        fondo_ ? listadoRegional(u"Command12"_s, ReglaRegion::Kor, s.campeonato.TipoPuntuacion)
               : listadoRegional(boton, regla, s.campeonato.TipoPuntuacion);
    return clasificarRegional(campre, l, zona, leerMiembros(s.dbPal, ano));
}

void CAvelmf::listado(bool hay) {
    QGroupBox* filtro = marcoZona();
    if (hay) {
        // The constructor hid the filter for the venue's championships, and it stays hidden for
        // them even with rows, except for "Command49". Without rows it is hidden for every
        // championship.
        if (!colombodromo() || boton == u"Command49"_s) {
            filtro->show();
            filtro->setEnabled(true);
        }
    } else {
        filtro->setEnabled(false);
        filtro->hide();
    }
    casillaLicencias()->setEnabled(hay);
}

QString CAvelmf::textoDetalle(const QStringList& columnas) const {
    // i is the licence's column, i + 1 the member's and i + 3 the points': 2, 3 and 5 in the Fondo
    // window. value() gives an empty text for a column the row lacks.
    const int i = 1 + desplazamiento();
    QString t = columnas.value(i) + u"   "_s + columnas.value(i + 1);
    // The Fondo window's "D&etalles" names the points too.
    if (fondo_ && !porDobleClic_) {
        t += u"   Puntos : "_s + columnas.value(i + 3);
    }
    return t;
}

void CAvelmf::abrirRegistro(Modo) {
    // textoDetalle has no parameter that says how the detail was opened, so the flag tells it. It
    // has to be on during abrirDetalle and off afterwards, or "D&etalles" would lose the points
    // from its text.
    porDobleClic_ = true;
    abrirDetalle();
    porDobleClic_ = false;
}

QList<QStringList> CAvelmf::filasDetalle(const FilaClasificacion& fila) {
    QList<QStringList> filas;
    if (!s.campeonato.dbCampre.isOpen()) {
        return filas;
    }
    const bool porPuntos = puntos(s);
    // The Fondo window lists every race of the licence as its totals count
    // them, its best class-700 race first. Elsewhere under points scoring no
    // row has speed points: every row is listed.
    QString sql;
    if (fondo_) {
        // Both queries return six columns in the same places, so the loop reads them by index;
        // only column 1 differs, distancia here and modalidad below. The stored licence is trimmed
        // but the bound one is not, so fila.licencia has to come without blanks. rowid settles
        // ties, which keeps the order stable.
        sql = u"select codigo, distancia, puntos, puntosv, coef, quitado from crfondo where "
              u"trim(licencia) = ? order by quitado desc, "_s +
              (s.campeonato.TipoPuntuacion == u"V"_s ? u"puntosv desc"_s : u"puntos desc, coef"_s) +
              u", rowid"_s;
    } else {
        sql = u"select codigo, modalidad, puntos, puntosv, coef, quitado from "_s +
              campeonato().detalle + u" where trim(licencia) = ?"_s +
              (porPuntos ? QString() : u" and puntosv > 0"_s) + u" order by codigo"_s;
    }
    db::Reader r = s.campeonato.dbCampre.read(sql, {fila.licencia});
    while (r.next()) {
        QStringList f = carreraDetalle(r.text(0));
        // Under "Modalidad" the Fondo window shows the distance class, its decimals cut off by the
        // cast.
        f << (fondo_ ? QString::number(static_cast<qint64>(r.number(1))) : modalidad(r.text(1)));
        const QString quitado = r.text(5).isEmpty() ? u" "_s : r.text(5);
        if (porPuntos) {
            // A race without points shows "0" and an empty coefficient, whereas one stored with 0
            // points shows its coefficient too. Both branches append two cells, which keeps "Q" in
            // its column.
            if (r.value(2).isNull()) {
                f << u"0"_s << QString();
            } else {
                f << r.text(2) << vb::Format(r.number(4), u"0.0000"_s);
            }
        } else {
            f << r.text(2) << vb::Format(r.number(3), u"0.00"_s)
              << vb::Format(r.number(4), u"0.0000"_s);
        }
        f << quitado;
        filas.append(f);
    }
    return filas;
}

// The rows come from the list and not from the tables, so the report holds the province shown, in
// the order shown. Licences are masked according to the box at the moment of printing.
QList<FilaInforme> CAvelmf::filasImpresion() {
    const int d = desplazamiento();
    const bool ocultar = ocultarLicencias();
    const bool venue = colombodromo();
    const QString titulo = this->titulo()->text().trimmed();
    const QString nconc = zonaMostrada().trimmed();
    const QVariant ano = db::fieldOrEmpty(s.rsConfig, u"confano"_s);
    const QVariant fede = db::fieldOrEmpty(s.rsConfig, u"confnosist"_s);
    QList<FilaInforme> r;
    for (const FilaClasificacion& f : filas()) {
        const QStringList& c = f.columnas;
        // The position is taken from the row's key rather than from its "Orden" cell.
        FilaInforme fila{{u"orden"_s, f.clave.toInt()},
                         {u"lsocio"_s, mascaraLicencia(c.value(1 + d), ocultar)},
                         {u"socio"_s, c.value(2 + d)},
                         {u"club"_s, c.value(3 + d)},
                         {u"puntos"_s, entero32(numero(c.value(4 + d)))},
                         {u"puntosv"_s, cifra(numero(c.value(5 + d)))},
                         {u"Coef"_s, cifra(numero(c.value(9 + d)))},
                         {u"titulo"_s, titulo},
                         {u"a\u00f1o"_s, ano},
                         {u"fede"_s, fede},
                         {u"tanden"_s, c.value(7 + d)},
                         {u"lsocio2"_s, mascara(Mascara::SegundaLicencia, c.value(8 + d), ocultar)},
                         {u"tipo"_s, s.campeonato.TipoPuntuacion}};
        // The venue's reports get no nconc field at all, rather than an empty one.
        if (!venue) {
            fila.append({u"nconc"_s, nconc});
        }
        r.append(fila);
    }
    return r;
}

void CAvelmf::ImprimirCampeonato() {
    if (!s.campeonato.dbCampre.isOpen()) {
        return;
    }
    // The rows are built before the selection moves, and the selection moves only if the list has
    // rows: an empty one would ask for row -1.
    const QList<FilaInforme> f = filasImpresion();
    ui::ListView* l = lista();
    if (l->rowCount() > 0) {
        l->selectRow(l->row(l->rowCount() - 1));
    }
    imprimirRegional(s, colombodromo() ? u"crvmfOL.rpt"_s : u"crvmf.rpt"_s, f,
                     *impresion::PresentadorVentana(s, this));
}

namespace {

// A counted race of a member as the revision lists it.
struct CarreraRevision {
    // filasRevision fills this by position from a braced list, so a new or moved field needs the
    // same change there.
    QString codigo, anilla, modalidad;
    QVariant puntos;
    double coef = 0, puntosv = 0, velo1 = 0;
};

} // namespace

// Prepares the revision tables, gathers the marks and the races of all members in two hashes, then
// walks the listed members and writes one row for each race of theirs that it keeps. Members
// filtered out of the list are read but not written.
QList<FilaInforme> CAvelmf::filasRevision() {
    const bool quitarAjuste = ajustesApertura(s, boton).quitar;
    const int ano = anoCampeonato(s);
    const RevisionRegional rev =
        fondo_ ? revisionFondo(quitarAjuste)
               : revisionRegional(boton, regla, ano, campeonato(), quitarAjuste);
    db::Database& campre = s.campeonato.dbCampre;
    // This has to come before the queries below, which read what it prepares.
    prepararRevision(s.dbPal, campre, rev, entrada(), datos());

    // The marks of the championship's rows, and each member's races: the
    // revision rows when the worst flight is dropped, whose points and
    // coefficient are the championship's (puntosc, coefc); the championship's
    // own rows keep no ring.
    QHash<QString, QString> marcas;
    {
        db::Reader r = campre.read(u"select licencia, codigo, quitado from "_s + rev.tabla +
                                   u" order by licencia"_s);
        while (r.next()) {
            // The separator keeps pairs apart that would otherwise join to the same text: licence
            // 12 with race 3, and licence 1 with race 23. If a pair occurs twice, the last row
            // read wins.
            marcas.insert(r.text(0).trimmed() + u'\x1f' + r.text(1).trimmed(), r.text(2));
        }
    }
    QHash<QString, QList<CarreraRevision>> carreras;
    {
        const QString sql =
            quitarAjuste ? u"select licencia, codigo, puntosc, coefc, puntosv, anilla, modalidad, "
                           u"velo1 from crvelo order by codigo, rowid"_s
                         : u"select licencia, codigo, puntos, coef, puntosv, null, modalidad, "
                           u"velo1 from "_s +
                               rev.tabla + u" order by codigo, rowid"_s;
        db::Reader r = campre.read(sql);
        while (r.next()) {
            carreras[r.text(0).trimmed()].append({r.text(1), r.value(5).toString(), r.text(6),
                                                  r.value(2), r.number(3), r.number(4),
                                                  r.number(7)});
        }
    }
    const Miembros m = leerMiembros(s.dbPal, ano);
    const int d = desplazamiento();
    const bool ocultar = ocultarLicencias();
    // With this on, the third member listed prints 3 even if the key says 7; otherwise 7 is
    // printed. The two differ when the listing leaves out members.
    const bool numerarRecorridas = fondo_ || regla == ReglaRegion::Kor;
    const QString titulo = this->titulo()->text().trimmed();
    const QVariant confano = db::fieldOrEmpty(s.rsConfig, u"confano"_s);
    const QVariant fede = db::fieldOrEmpty(s.rsConfig, u"confnosist"_s);
    QList<FilaInforme> filas;
    int recorridas = 0;
    for (const FilaClasificacion& f : this->filas()) {
        // Counted before the races are looked at, so a member without any race to print still uses
        // up a number.
        ++recorridas;
        const QStringList& c = f.columnas;
        // Trimmed because the keys of both hashes were trimmed; the masked licence further down is
        // for printing only and would find nothing.
        const QString licencia = c.value(1 + d).trimmed();
        const SocioTemporada* socio = datos().socio(licencia);
        const QString club = socio != nullptr ? socio->grupos.sclub : QString();
        for (const CarreraRevision& k : carreras.value(licencia)) {
            // A null converts to 0, so races without points are left out as well. The Fondo window
            // keeps them and prints a null in place of the points.
            if (!fondo_ && k.puntos.toDouble() <= 0) {
                continue;
            }
            // A race that is not in the season's data is still printed, with 0 pigeons and an
            // empty name and date. A member that is not found likewise gets an empty club.
            const ConcursoTemporada* con = datos().concurso(k.codigo);
            const QString marca =
                quitarAjuste ? marcas.value(licencia + u'\x1f' + k.codigo.trimmed()) : QString();
            // Totals and race values share each row. coeft, puntost and puntosv are the member's
            // totals from the list; puntos, Coef and puntosc belong to the race, puntosc holding
            // its speed points. Swapping puntosv and puntosc would still fit the report's fields
            // but mix the two.
            filas.append(
                {{u"lsocio"_s, mascara(Mascara::LicenciaRevision, c.value(1 + d), ocultar)},
                 {u"socio"_s, c.value(2 + d)},
                 {u"club"_s, club},
                 {u"nclub"_s, m.club(club)},
                 {u"coeft"_s, numero(c.value(9 + d))},
                 {u"puntost"_s, entero32(numero(c.value(4 + d)))},
                 {u"puntos"_s, k.puntos.isNull() ? QVariant() : cifra(k.puntos.toDouble())},
                 {u"Coef"_s, vb::Format(k.coef, u"0.0000"_s)},
                 {u"puntosv"_s, numero(c.value(5 + d))},
                 {u"puntosc"_s, vb::Format(k.puntosv, u"0.0000"_s)},
                 {u"titulo"_s, titulo},
                 {u"a\u00f1o"_s, confano},
                 {u"fede"_s, fede},
                 {u"anilla"_s, k.anilla},
                 {u"tanden"_s, c.value(7 + d)},
                 {u"lsocio2"_s, mascara(Mascara::SegundaLicenciaRevision, c.value(8 + d), ocultar)},
                 {u"codigo"_s, k.codigo},
                 {u"tipo"_s, s.campeonato.TipoPuntuacion},
                 {u"quitado"_s, marca},
                 {u"modalidad"_s, k.modalidad == u"C"_s ? u"GF3"_s : k.modalidad},
                 {u"30cien"_s, 0},
                 {u"palc"_s, entero32(con != nullptr ? con->copalomas : 0)},
                 {u"ncodigo"_s, con != nullptr ? con->conombre : QString()},
                 {u"fecconc"_s, con != nullptr ? fecha(con->cofecha) : QString()},
                 {u"orden"_s, numerarRecorridas ? recorridas : f.clave.toInt()},
                 {u"velo1"_s, k.velo1},
                 {u"zona"_s, c.value(10 + d)}});
        }
    }
    return filas;
}

void CAvelmf::RevisionCampeonato() {
    if (!s.campeonato.dbCampre.isOpen()) {
        return;
    }
    QList<FilaInforme> f;
    // Only database errors are caught here. They are shown and nothing is printed, and the list's
    // selection stays where it was.
    try {
        f = filasRevision();
    } catch (const db::Error& e) {
        mostrarError(e.description());
        return;
    }
    ui::ListView* l = lista();
    if (l->rowCount() > 0) {
        l->selectRow(l->row(l->rowCount() - 1));
    }
    imprimirRegional(s, colombodromo() ? u"crvelmfrOL.rpt"_s : u"crvelmfr.rpt"_s, f,
                     *impresion::PresentadorVentana(s, this));
}

} // namespace campeonatos
