/*
 * Runs two regularity windows on a shared base. Each passes an AjustesSeguridad to
 * VentanaSeguridad::calcular, which checks it and computes into dbCampre as a step of
 * calcularYListar; columnasFila then turns result rows into list cells. CRseguridad starts shortly
 * after it is first shown, or from its option panel in the Brezalia layout, while CRsegFGF
 * calculates in its constructor. Report rows are taken from the listed cells by position, so the
 * column definitions, columnasFila and the report functions have to agree on the order.
 */
#include "championships/regionales/VentanaSeguridad.h"

#include "championships/comun/Contexto.h"
#include "championships/comun/ImpresionRegional.h"
#include "championships/comun/ValoresInforme.h"
#include "common/impresion/PresentadorVentana.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Reader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

// A setting of the season's championship row read as a number; 0 when it
// is none or does not read.
double numeroAjuste(const ProgramState& s, const QString& campo) {
    // Text that does not parse, such as an empty setting, gives 0 and no error, so the caller
    // cannot tell it from a stored zero.
    const QString t = db::textOrEmpty(s.rsCamptos, campo).trimmed();
    bool ok = false;
    const double v = vb::parseSpanishNumber(t, &ok);
    return ok ? v : 0.0;
}

int cuentaAjuste(const ProgramState& s, const QString& campo) {
    const QString t = db::textOrEmpty(s.rsCamptos, campo).trimmed();
    // Only a blank setting means 10. A stored "0" stays 0, text that does not start with a number
    // also gives 0, and a fraction is cut off, so "7.9" counts as 7.
    return t.isEmpty() ? 10 : static_cast<int>(vb::Val(t));
}

QString confano(const ProgramState& s) {
    return db::textOrEmpty(s.rsConfig, u"confano"_s);
}

// Columns of the regional regularity standings, after "Orden" (and "Ozona").
enum ColumnaSeguridad { Licencia, Socio, Club, Ciento, Clasif, Coef, T, Lic2, Z };

// Builds the layout from the region and the scoring type. It runs before the window's own members
// exist, which is why the constructor works out the region a second time.
FormaCampeonato formaSeguridad(const ProgramState& s) {
    const ReglaRegion regla =
        reglaRegion(s.rsConfig.isOpen() ? s.rsConfig.value(u"comunidad"_s) : QVariant());
    const bool kor = regla == ReglaRegion::Kor;
    const bool velocidad = s.campeonato.TipoPuntuacion == u"V"_s;
    QString titulo;
    // Upper case is applied to the wording before the configured year text is added, so that text
    // appears as it is stored. For Kor the scope is converted together with the wording.
    if (regla == ReglaRegion::Brezalia) {
        titulo = u"Campeonato Regional de Regularidad  "_s.toUpper() + confano(s);
    } else if (kor) {
        titulo =
            (u"Campeonato "_s + s.campeonato.AmbitoCampeonato + u" de Seguridad  "_s).toUpper() +
            confano(s);
    } else {
        titulo = u"Campeonato de Seguridad  "_s.toUpper() + confano(s);
    }
    // ColumnaSeguridad counts from the licence column, so the columns in front of it must be added
    // to reach a list position. Coef is 5: it stands at 1 + 5 = 6 after "Orden" alone and at 2 + 5
    // = 7 when "Ozona" is present.
    QList<ui::ListColumn> columnas = {{u"Orden"_s, 700.7245}};
    if (kor) {
        columnas << ui::ListColumn{u"Ozona"_s, 700.7245};
    }
    // Speed points and coefficient take turns in one position, so the enumerator Coef addresses
    // either of them and the columns after it do not move.
    columnas << ui::ListColumn{u"Licencia"_s, 1100.2363, Qt::AlignRight}
             << ui::ListColumn{u"Socio"_s, 2801.1971} << ui::ListColumn{u"Club"_s, 1440.0002}
             << ui::ListColumn{u"%"_s, 700.7245, Qt::AlignRight}
             << ui::ListColumn{u"Clasif"_s, 700.7245, Qt::AlignRight}
             << (velocidad ? ui::ListColumn{u"PuntosV"_s, 1100.1812, Qt::AlignRight}
                           : ui::ListColumn{u"Coef"_s, 1039.1812, Qt::AlignRight})
             << ui::ListColumn{u"T"_s, 450.1418, Qt::AlignCenter}
             << ui::ListColumn{u"Lic2"_s, 1100.0474, Qt::AlignRight}
             << ui::ListColumn{u"Z"_s, 700.0474, Qt::AlignCenter};
    // The sort orders below end in rowid, which gives tied rows a fixed order from one listing to
    // the next. The Brezalia branch leaves ordenZona at its default because that layout has no
    // province filter.
    ConsultaClasificacion consulta;
    consulta.tabla = u"crseguridad1"_s;
    consulta.soloConLicencia = false;
    if (regla == ReglaRegion::Brezalia) {
        // The category listing: no province, its own order.
        consulta.orden =
            velocidad ? u"clasif desc, puntosv desc, rowid"_s : u"clasif desc, Coefs, rowid"_s;
    } else {
        consulta.orden = s.campeonato.TipoPuntuacion == u"P"_s
                             ? u"clasif desc, Coefs, rowid"_s
                             : u"clasif desc, puntosv desc, Coefs, rowid"_s;
        consulta.ordenZona = u"clasif desc, puntosv desc, Coefs, rowid"_s;
    }
    return {
        .nombre = CRseguridad::Nombre,
        .titulo = titulo,
        .caption = u"Camptos Regionales"_s,
        .anchoTwips = 12000,
        .altoTwips = 10000,
        .columnas = columnas,
        .consulta = consulta,
        .regional = true,
        .zona = {.marco = u"Filtrar Provincia"_s,
                 .prefijo = u"Provincia  "_s,
                 .etiquetaInicial = u"Provincias : - Todas"_s},
        .detalle = {.columnas = {{u"codigo"_s, 700},
                                 {u"Nombre"_s, 2640},
                                 {u"Fecha"_s, 1340},
                                 {u"Modal"_s, 1200},
                                 {u"Clas"_s, 500, Qt::AlignRight},
                                 {u"Env"_s, 600, Qt::AlignRight},
                                 {u"Coef"_s, 1000, Qt::AlignRight},
                                 {u"%"_s, 1000}}},
        .teclado = {.modo = FormaCampeonato::Teclas::TodoAbreYCierra},
        .marcas = {.anillas = false}, // no rings in these standings
    };
}

// Describes the Fondo layout, whose positions are repeated as plain numbers in
// CRsegFGF::filasInforme: licence at 1 up to coefficient at 5. Its details have two columns fewer
// than those of the other window, matching the shorter branch of filasDetalle.
FormaCampeonato formaFondo(const ProgramState& s) {
    return {
        .nombre = CRsegFGF::Nombre,
        .titulo = u"Campto de Fondo-GFondo de Kordia "_s.toUpper() + confano(s),
        .caption = u"Camptos Nacionales"_s,
        .anchoTwips = 9000,
        .altoTwips = 7500,
        .columnas = {{u"Orden"_s, 799},
                     {u"Licencia"_s, 700, Qt::AlignRight},
                     {u"Socio"_s, 3501},
                     {u"Club"_s, 1440},
                     {u"Puntos"_s, 701, Qt::AlignRight},
                     {u"Coef"_s, 1039, Qt::AlignRight}},
        .consulta = {.tabla = u"crseguridad1"_s,
                     .orden = u"puntos desc, Coefs, rowid"_s,
                     .soloConLicencia = false},
        .regional = true,
        .detalle = {.columnas = {{u"codigo"_s, 700},
                                 {u"Nombre"_s, 2640},
                                 {u"Fecha"_s, 1340},
                                 {u"Modal"_s, 1200},
                                 {u"Clas"_s, 500, Qt::AlignRight},
                                 {u"Coef"_s, 1000, Qt::AlignRight}}},
        .teclado = {.modo = FormaCampeonato::Teclas::TodoAbreYCierra},
        .marcas = {.anillas = false}, // no rings in these standings
    };
}

} // namespace

// ---- Shared

VentanaSeguridad::VentanaSeguridad(ProgramState& state, FormaCampeonato f, FormaSeguridad c,
                                   QWidget* parent)
    : VentanaCampeonato(state, std::move(f), parent), calculo(c) {}

bool VentanaSeguridad::hayCampre() {
    // Opened without the menu's work database (as the national windows)
    // there is nothing to compute into: the window opens empty.
    return s.campeonato.dbCampre.isOpen();
}

// Returns true if the work database is open already or can be opened now. Each failure shows one
// message: a database error shows its own text, while a plain false from abrirCampre is reported
// as a missing file.
bool VentanaSeguridad::abrirCampreQueFalta() {
    if (hayCampre()) {
        return true;
    }
    try {
        if (abrirCampre(s)) {
            return true;
        }
    } catch (const db::Error& e) {
        mostrarError(e.description());
        return false;
    }
    s.services.dialogs->aviso(u"La Base de Datos Campre.mdb,No Existe"_s);
    return false;
}

// The step passed to calcularYListar returns false to stop before anything is computed. A closed
// work database stops it silently, and refused settings stop it with the reason shown. The check
// precedes calcularSeguridad, so refused settings leave the earlier results in place.
bool VentanaSeguridad::calcular(const AjustesSeguridad& a) {
    return calcularYListar([&] {
        if (!hayCampre()) {
            return false;
        }
        const QString refusal = comprobarAjustes(a);
        if (!refusal.isEmpty()) {
            s.services.dialogs->aviso(refusal);
            return false;
        }
        // The progress bar depends on the window's own form, not on a.forma. A Categoria
        // calculation started from CRseguridad therefore still reports progress, while the Fondo
        // window passes an empty callback.
        calcularSeguridad(s.dbPal, s.campeonato.dbCampre, a, datos(),
                          calculo != FormaSeguridad::Fondo ? avanceBarra() : ProgresoSeguridad{});
        return true;
    });
}

// Serves both windows with one query. The SQL trims only the stored licence, so fila.licencia has
// to arrive already trimmed to match. Database errors are not caught here and pass to the caller.
QList<QStringList> VentanaSeguridad::filasDetalle(const FilaClasificacion& fila) {
    QList<QStringList> filas;
    if (!s.campeonato.dbCampre.isOpen()) {
        return filas;
    }
    const bool fondo = calculo == FormaSeguridad::Fondo;
    // One column list covers both layouts: the Fondo branch uses positions 6 and 7, the other
    // branch 2 to 5. Reordering the select changes what each detail cell shows.
    db::Reader r = s.campeonato.dbCampre.read(
        u"select codigo, modalidad, Clasif, enviadas, puntosv, Porcentaje, puntos, CoefE "
        u"from crseguridad where trim(licencia) = ? order by codigo, rowid"_s,
        {fila.licencia});
    while (r.next()) {
        // The race's descriptive cells come first and the modality follows them; the values
        // appended next must keep to the order of the detail headings.
        QStringList f = carreraDetalle(r.text(0)) << r.text(1);
        if (fondo) {
            f << r.text(6) << vb::Format(r.number(7), u"0.0000"_s);
        } else {
            f << r.text(2) << r.text(3) << vb::Format(r.number(4), u"0.00"_s)
              << vb::Format(r.number(5), u"0.00"_s);
        }
        filas.append(f);
    }
    return filas;
}

// ---- CRseguridad

CRseguridad::CRseguridad(ProgramState& state, QWidget* parent)
    : VentanaSeguridad(state, formaSeguridad(state), FormaSeguridad::Estandar, parent) {
    // A closed configuration gives an empty value, the same input formaSeguridad uses. kor_ must
    // agree with the layout chosen there, because the column offsets used for printing and for the
    // detail text depend on it.
    const QVariant comunidad = s.rsConfig.isOpen() ? s.rsConfig.value(u"comunidad"_s) : QVariant();
    kor_ = reglaRegion(comunidad) == ReglaRegion::Kor;
    brezalia_ = reglaRegion(comunidad) == ReglaRegion::Brezalia;
    velocidad_ = s.campeonato.TipoPuntuacion == u"V"_s;
    Imprimir = agregarBoton(u"&Imprimir"_s, u"Imprimir"_s, [this] { rpt(); });

    Frame1 = ui::groupBox(this, u"Tipo"_s, u"Frame1Tipo"_s);
    // Qt makes radio buttons exclusive among those sharing a parent. Placing the first two options
    // in Frame4 and the others directly in Frame1 is what lets one of each pair be checked
    // together.
    Frame4 = ui::groupBox(Frame1, {}, u"Frame4"_s);
    Option1 = ui::radioButton(Frame4, u"Reg Medio Fondo"_s, u"Option1"_s);
    Option2 = ui::radioButton(Frame4, u"Reg Veloc/MFondo "_s, u"Option2"_s);
    Option3 = ui::radioButton(Frame1, u"Reg Fondo/GFondo (Todas)"_s, u"Option3"_s);
    Option4 = ui::radioButton(Frame1, u"Reg Fondo/GFondo (Designadas)"_s, u"Option4"_s);
    Command4 = ui::button(Frame1, u"Aceptar"_s, u"Command4"_s);
    Command5 = ui::button(Frame1, u"Cancelar"_s, u"Command5"_s);
    auto* h4 = new QHBoxLayout(Frame4);
    h4->addWidget(Option1);
    h4->addWidget(Option2);
    auto* v1 = new QVBoxLayout(Frame1);
    v1->addWidget(Frame4);
    auto* fondo = new QHBoxLayout;
    fondo->addWidget(Option3);
    fondo->addWidget(Option4);
    fondo->addStretch();
    fondo->addWidget(Command4);
    fondo->addWidget(Command5);
    v1->addLayout(fondo);
    columna()->insertWidget(1, Frame1);
    // The two groups are apart: one option of each may be chosen.
    const bool separados = db::textOrEmpty(s.rsCamptos, u"uvmf"_s) == u"N"_s;
    // Unless uvmf is "N", middle distance has no option of its own: Option1 is hidden and Option2
    // is labelled as standing for both distances.
    Option1->setVisible(separados);
    Option2->setText(separados ? u"Reg Velocidad"_s : u"Reg Velocidad/M.Fondo"_s);
    Frame4->setTitle(separados ? u"Campto Regularidad de Velocidad o de  Medio Fondo"_s
                               : u"Campto Regularidad de Velocidad y Medio Fondo"_s);
    Frame1->setVisible(brezalia_);
    // Only Kordia filters by province; elsewhere the label stays.
    marcoZona()->setVisible(kor_);
    // The button is captured by value, because the lambda runs long after the loop variable is
    // gone. elegir tells the options apart by comparing this pointer.
    for (QRadioButton* o : {Option1, Option2, Option3, Option4}) {
        ui::onClicked(o, s.services.dialogs, [this, o] { proteger([this, o] { elegir(o); }); });
    }
    ui::onClicked(Command4, s.services.dialogs, [this] { aceptar(); });
    ui::onClicked(Command5, s.services.dialogs, [this] { Frame1->hide(); });
}

// Collects the settings afresh on each call, so a later calculation sees changed values. Blank
// csega and nvuelos become 0, whereas blank rv, rm and rf become 10. The form and category stay at
// their defaults here, and aceptar sets them for a category calculation.
AjustesSeguridad CRseguridad::ajustes() const {
    AjustesSeguridad a;
    a.clase =
        s.campeonato.ClaseConcursoRegional.isEmpty() ? u"A"_s : s.campeonato.ClaseConcursoRegional;
    a.ano = anoCampeonato(s);
    a.zczs = s.rsConfig.isOpen() ? s.rsConfig.value(u"zczs"_s) : QVariant();
    a.kor = kor_;
    a.csega = numeroAjuste(s, u"csega"_s);
    a.nvuelos = numeroAjuste(s, u"nvuelos"_s);
    a.rv = cuentaAjuste(s, u"rv"_s);
    a.rm = cuentaAjuste(s, u"rm"_s);
    a.rf = cuentaAjuste(s, u"rf"_s);
    return a;
}

void CRseguridad::showEvent(QShowEvent* e) {
    VentanaSeguridad::showEvent(e);
    // The flag is set before the timer is started, so a second show event, even within the 10
    // milliseconds, does not queue another calculation. The Brezalia layout is left out because it
    // waits for the user to accept an option.
    if (!arrancado_ && !brezalia_) {
        arrancado_ = true;
        // The delay lets showEvent return before the work begins. Passing this as the context
        // cancels the call if the window is destroyed first. proteger has to be inside the lambda,
        // since that runs later from the event loop, outside showEvent.
        QTimer::singleShot(10, this, [this] {
            proteger([this] {
                // Kordia's computation needs the season's settings row; without
                // one (no menu ran) the window opens empty, listing nothing.
                db::Recordset& c = s.rsCamptos;
                // A recordset at both its beginning and its end has no rows. Regions other than
                // Kor calculate even then, with the defaults that ajustes supplies.
                if (!kor_ || (c.isOpen() && !(c.bof() && c.eof()))) {
                    calcular(ajustes());
                }
            });
        });
    }
}

// Changes only the heading; aceptar reads the choice from the buttons themselves. The heading
// still matters beyond the screen, because filasImpresion copies its text into the report as the
// title.
void CRseguridad::elegir(QRadioButton* opcion) {
    const bool vmf = db::textOrEmpty(s.rsCamptos, u"uvmf"_s) == u"S"_s;
    if (opcion == Option1) {
        titulo()->setText(u"Campto Regional Regularidad Medio Fondo"_s);
    } else if (opcion == Option2) {
        titulo()->setText(vmf ? u"Campto Regional Regularidad Vel/MFondo"_s
                              : u"Campto Regional Regularidad Velocidad"_s);
    } else if (opcion == Option3) {
        titulo()->setText(u"Campto Regional Regularidad Fondo/GFondo"_s);
    } else {
        titulo()->setText(u"Campto Regional Regularidad Fondo/GFondo (Desig)"_s);
    }
}

// Calculates the chosen category and stages its rows for the report. The settings come from
// ajustes, and only the form and category are replaced.
void CRseguridad::aceptar() {
    const bool separados = db::textOrEmpty(s.rsCamptos, u"uvmf"_s) == u"N"_s;
    AjustesSeguridad a = ajustes();
    a.forma = FormaSeguridad::Categoria;
    a.categoria = categoriaElegida(Option1->isChecked(), Option2->isChecked(), Option3->isChecked(),
                                   Option4->isChecked(), separados);
    // Without a usable choice nothing is calculated, and the list and the option panel stay as
    // they are.
    if (a.categoria == CategoriaSeguridad::Ninguna) {
        s.services.dialogs->message(u"Selecione una opcion"_s, ui::Buttons::Ok,
                                    ui::Icon::Information, u"Aviso"_s);
        Command5->setFocus();
        return;
    }
    // The order of the two tests matters: calcular has to run first so that filas() describes the
    // new listing. A refused or empty result returns here, before the staging table is rewritten.
    if (!calcular(a) || filas().isEmpty()) {
        return;
    }
    try {
        escribirCamptosRegional(s.campeonato.dbCampre, filasCategoria());
    } catch (const db::Error& e) {
        // A staging failure is reported but does not undo the listing, which still receives the
        // focus.
        mostrarError(e.description());
    }
    lista()->setFocus();
}

// Returns the cells that follow "Orden", in the order of ColumnaSeguridad, with "Ozona" in front
// for Kor. The number after "Clasif" must use the same speed test as the column heading.
QStringList CRseguridad::columnasFila(const db::Reader& r, const Titular& t) {
    QStringList c;
    if (kor_) {
        c << r.text(u"ozona"_s).trimmed();
    }
    // An empty second licence is shown as a single space, so later code has to trim it before
    // testing whether it is blank.
    const QString lic2 = r.text(u"lic2"_s);
    c << r.text(u"licencia"_s).trimmed() << t.nombre << t.club
      << vb::Format(r.number(u"porcentaje"_s), u"0.00"_s) << vb::CStr(r.number(u"clasif"_s))
      << (velocidad_ ? vb::Format(r.number(u"puntosv"_s), u"0.00"_s)
                     : vb::Format(r.number(u"Coefs"_s), u"0.0000"_s))
      << r.text(u"tanden"_s) << (lic2.isEmpty() ? u" "_s : lic2) << r.text(u"zona"_s);
    return c;
}

QString CRseguridad::textoDetalle(const QStringList& columnas) const {
    // "Licencia" and "Socio" stand one place further after "Ozona".
    const int d = kor_ ? 2 : 1;
    return columnas.value(d + Licencia) + u"   "_s + columnas.value(d + Socio);
}

// Builds the report rows common to both print paths from the text of the list, so numbers appear
// with the list's rounding. d is the position of the licence column, and the callback decides how
// licences are masked. Under speed scoring the field "Coef" carries the speed points.
QList<FilaInforme> CRseguridad::filasImpresion(int d, const Mostrar& licencia) {
    const QString titulo = this->titulo()->text().trimmed();
    const QString ano = confano(s);
    const QString fede = db::textOrEmpty(s.rsConfig, u"confnosist"_s);
    QList<FilaInforme> filas;
    for (const FilaClasificacion& f : this->filas()) {
        const QStringList& c = f.columnas;
        const auto col = [&](int i) { return c.value(d + i); };
        // A blank second licence is passed on as it is, so that the masking callback is not
        // applied to an empty number.
        const QString lic2 = col(Lic2);
        filas.append({{u"lsocio"_s, licencia(col(Licencia))},
                      {u"socio"_s, col(Socio)},
                      {u"club"_s, col(Club)},
                      {u"ciento"_s, col(Ciento)},
                      {u"clasif"_s, col(Clasif)},
                      {u"Coef"_s, col(Coef)},
                      {u"titulo"_s, titulo},
                      {u"a\u00f1o"_s, ano},
                      {u"fede"_s, fede},
                      {u"tanden"_s, col(T)},
                      {u"lsocio2"_s, lic2.trimmed().isEmpty() ? lic2 : licencia(lic2)}});
    }
    return filas;
}

// Adds the row's zone and the province label to the common fields. Licences go through
// mascaraLicencia here, unlike the category rows, which use a different mask.
QList<FilaInforme> CRseguridad::filasInforme() {
    const bool ocultar = ocultarLicencias();
    const int d = kor_ ? 2 : 1; // the first column after "Orden" (and "Ozona")
    const QString provincia = etiquetaZona()->text().trimmed();
    QList<FilaInforme> filas =
        filasImpresion(d, [ocultar](const QString& l) { return mascaraLicencia(l, ocultar); });
    // Both lists can share one index because filasImpresion appends exactly one report row per
    // listed row, in the same order. Skipping a row there would put zones on the wrong lines.
    for (qsizetype i = 0; i < filas.size(); ++i) {
        filas[i].append({u"zona"_s, this->filas()[i].columnas.value(d + Z)});
        filas[i].append({u"nconc"_s, provincia});
    }
    return filas;
}

// The offset is fixed at 1 because aceptar is reached through the panel shown only for Brezalia,
// whose list has no "Ozona" column.
QList<FilaInforme> CRseguridad::filasCategoria() {
    const bool ocultar = ocultarLicencias();
    return filasImpresion(
        1, [ocultar](const QString& l) { return mascara(Mascara::CuatroUltimas, l, ocultar); });
}

// Moves the selection to the last row before printing. The count is checked first because an empty
// list would ask for row -1.
void CRseguridad::rpt() {
    ui::ListView* l = lista();
    if (l->rowCount() > 0) {
        l->selectRow(l->row(l->rowCount() - 1));
    }
    imprimirRegional(s, brezalia_ ? u"crseguridadc.rpt"_s : u"crseguridad.rpt"_s, filasInforme(),
                     *impresion::PresentadorVentana(s, this));
}

// ---- CRsegFGF

CRsegFGF::CRsegFGF(ProgramState& state, QWidget* parent)
    : VentanaSeguridad(state, formaFondo(state), FormaSeguridad::Fondo, parent) {
    Imprimir = agregarBoton(u"&Imprimir"_s, u"Imprimir"_s, [this] { rpt(); });
    mostrarFiltro(false);
    // Only the form is set; the remaining settings keep their defaults and still go through
    // comprobarAjustes in calcular.
    AjustesSeguridad a;
    a.forma = FormaSeguridad::Fondo;
    // Opened without the menu's work database, it opens it, or says it is
    // missing, rather than opening empty.
    abrirCampreQueFalta();
    // The result of opening the database can be ignored above, because calcular checks again and
    // returns false when it is still closed. The call belongs in this constructor and not in the
    // base one: during the base constructor, virtual calls would not yet reach this class's
    // columnasFila.
    if (calcular(a) && !filas().isEmpty()) {
        try {
            escribirCamptosRegional(s.campeonato.dbCampre, filasInforme());
        } catch (const db::Error& e) {
            mostrarError(e.description());
        }
    }
}

// Returns five cells for six columns, as "Orden" is not included here. The licence is therefore
// cell 0 in this list but column 1 in the finished row.
QStringList CRsegFGF::columnasFila(const db::Reader& r, const Titular& t) {
    return {r.text(u"licencia"_s).trimmed(), t.nombre, t.club, vb::CStr(r.number(u"puntos"_s)),
            vb::Format(r.number(u"Coefs"_s), u"0.0000"_s)};
}

// Reads the finished row, where index 0 is "Orden", so the fields start at 1. value() gives an
// empty string for a missing cell, so a short row does not fail.
QList<FilaInforme> CRsegFGF::filasInforme() {
    const QString ano = confano(s);
    const QString fede = db::textOrEmpty(s.rsConfig, u"confnosist"_s);
    QList<FilaInforme> filas;
    for (const FilaClasificacion& f : this->filas()) {
        const QStringList& c = f.columnas;
        filas.append({{u"lsocio"_s, c.value(1)},
                      {u"socio"_s, c.value(2)},
                      {u"club"_s, c.value(3)},
                      {u"clasif"_s, c.value(4)},
                      {u"Coef"_s, c.value(5)},
                      {u"titulo"_s, u"Campto de Fondo-GFondo de Kordia"_s},
                      {u"a\u00f1o"_s, ano},
                      {u"fede"_s, fede}});
    }
    return filas;
}

// The rows are built again from the current list, so printing does not depend on what the
// constructor staged.
void CRsegFGF::rpt() {
    imprimirRegional(s, u"crsegfgf.rpt"_s, filasInforme(), *impresion::PresentadorVentana(s, this));
}

} // namespace campeonatos
