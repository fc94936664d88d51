#include "championships/regionales/VentanaDistancias.h"

#include "championships/comun/Contexto.h"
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
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

bool esColombodromo(const QString& boton) {
    static const QStringList venue{u"Command40"_s, u"Command41"_s, u"Command42"_s, u"Command43"_s,
                                   u"Command49"_s};
    return venue.contains(boton);
}

ReglaRegion reglaDe(const ProgramState& s) {
    return reglaRegion(db::fieldOrEmpty(s.rsConfig, u"comunidad"_s));
}

bool puntos(const ProgramState& s) {
    return s.campeonato.TipoPuntuacion == u"P"_s;
}

// The boxes as the opening sets them: the season's settings, or for the
// venue's championships their state at creation (quitar clear, the joins on).
AjustesRegionales ajustesApertura(const ProgramState& s, const QString& boton) {
    AjustesRegionales a;
    a.uvmf = db::textOrEmpty(s.rsCamptos, u"uvmf"_s) == u"S"_s;
    a.unir = db::fieldOrEmpty(s.rsCamptos, u"unir"_s).toBool();
    a.quitar = db::fieldOrEmpty(s.rsCamptos, u"quitar"_s).toBool();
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

QList<ui::ListColumn> columnas(bool kor) {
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
      << ui::ListColumn{u"Z"_s, 500, Qt::AlignCenter};
    return c;
}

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

FormaCampeonato formaRegional(const ProgramState& s) {
    const QString boton = s.BotonPulsado;
    const ReglaRegion regla = reglaDe(s);
    FormaCampeonato f;
    f.nombre = CAvelmf::Nombre;
    f.titulo =
        tituloRegional(boton, regla, s.campeonato.AmbitoCampeonato, ajustesApertura(s, boton));
    f.columnas = columnas(regla == ReglaRegion::Kor);
    f.columnasDetalle = columnasDetalle(puntos(s));
    f.anchoTwips = 13300;
    f.altoTwips = 8500;
    f.caption = caption(s);
    f.marcoZona = u"Filtrar Provincia"_s;
    f.nombreMarcoZona = u"Frame3"_s;
    f.nombreEtiquetaZona = u"Label2"_s;
    f.prefijoZona = u"Provincia "_s;
    f.nombreOcultarLicencias = u"Check1"_s;
    f.marcaAnillas = false;
    return f;
}

// The race class as the detail names it.
QString modalidad(const QString& m) {
    static const QHash<QString, QString> nombres{
        {u"V"_s, u"Velocidad"_s},    {u"M"_s, u"Medio Fondo"_s}, {u"F"_s, u"Fondo"_s},
        {u"G"_s, u"Gran Fondo 3"_s}, {u"J"_s, u"Jovenes"_s},     {u"P"_s, u"P.A\u00f1o"_s},
        {u"C"_s, u"GF 3"_s}};
    return nombres.value(m, m);
}

} // namespace

CAvelmf::CAvelmf(ProgramState& state, QWidget* parent)
    : VentanaCampeonato(state, formaRegional(state), parent), boton(state.BotonPulsado),
      regla(reglaDe(state)) {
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
    columna()->insertLayout(1, fila);
    for (QCheckBox* c : {quitar, Unir, uvmf}) {
        filaFiltros()->addWidget(c);
    }

    etiquetaZona()->setText(u"Todas las Provincias"_s);
    casillaLicencias()->setEnabled(false);
    if (esColombodromo(boton)) {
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
    if (regla == ReglaRegion::Brezalia) {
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
        connect(o, &QRadioButton::clicked, this, [this] { proteger([this] { elegirOpcion(); }); });
    }
    // Dropping the worst flight waits for the count; else the timer computes.
    if (a.quitar) {
        Frame1->show();
    } else {
        Frame1->hide();
        arrancar_ = true;
    }
}

bool CAvelmf::colombodromo() const {
    return esColombodromo(boton);
}

void CAvelmf::showEvent(QShowEvent* e) {
    VentanaCampeonato::showEvent(e);
    if (arrancar_) {
        arrancar_ = false;
        QTimer::singleShot(10, this, [this] { proteger([this] { calcular(); }); });
    }
}

AjustesRegionales CAvelmf::ajustes() const {
    AjustesRegionales a = ajustesApertura(s, boton);
    a.casillaUnir = Unir->isChecked();
    a.casillaQuitar = quitar->isChecked();
    a.uvmf = uvmf->isChecked();
    a.cuenta = static_cast<int>(vb::Val(Text1->text()));
    return a;
}

EntradaRegional CAvelmf::entrada() const {
    EntradaRegional e;
    e.clase = s.campeonato.ClaseConcursoRegional;
    e.tipoPuntuacion = s.campeonato.TipoPuntuacion;
    e.ano = anoCampeonato(s);
    e.zczs = db::fieldOrEmpty(s.rsConfig, u"zczs"_s);
    return e;
}

bool CAvelmf::computar(bool categorias) {
    // Opened without the menu's work database there is nothing to compute into.
    if (!s.campeonato.dbCampre.isOpen()) {
        return false;
    }
    try {
        if (categorias) {
            actualizarCategorias(s.dbPal);
        }
        const AjustesRegionales a = ajustes();
        calcularRegional(s.dbPal, s.campeonato.dbCampre, campeonatoRegional(boton, regla, a),
                         entrada(), a, datos());
    } catch (const db::Error& e) {
        mostrarError(e.description());
        return false;
    }
    return true;
}

bool CAvelmf::computarBrezalia() {
    if (!s.campeonato.dbCampre.isOpen()) {
        return false;
    }
    try {
        Brezalia b;
        b.boton = boton;
        b.regla = regla;
        b.opcion1 = Option1->isChecked();
        const QString campo = cuentaBrezalia(boton);
        b.cuenta =
            campo.isEmpty() ? 0 : static_cast<int>(vb::Val(db::textOrEmpty(s.rsCamptos, campo)));
        calcularBrezalia(s.dbPal, s.campeonato.dbCampre, b, entrada(), ajustes(), datos());
    } catch (const db::Error& e) {
        mostrarError(e.description());
        return false;
    }
    return true;
}

void CAvelmf::calcular() {
    calculado_ = true;
    if (regla == ReglaRegion::Brezalia) {
        computarBrezalia();
    } else {
        computar(boton == u"Command19"_s || boton == u"Command35"_s);
    }
    MostrarClasificacion();
}

void CAvelmf::aceptar() {
    computarBrezalia();
    MostrarClasificacion();
}

void CAvelmf::elegirOpcion() {
    if (boton == u"Command12"_s || boton == u"Command14"_s) {
        titulo()->setText(Option1->isChecked() ? u"CAMPEONATO REGIONAL FONDO GRAN FONDO"_s
                                               : u"CAMPEONATO REGIONAL FONDO GRAN FONDO (DESIG)"_s);
    }
}

void CAvelmf::empezar() {
    computar(false);
    MostrarClasificacion();
}

QList<FilaClasificacion> CAvelmf::listar(const QString& zona) {
    if (!s.campeonato.dbCampre.isOpen()) {
        return {};
    }
    db::Database& campre = s.campeonato.dbCampre;
    // The print stages its rows afresh: the listing leaves it empty.
    campre.execute(u"delete from camptos"_s);
    const int ano = anoCampeonato(s);
    return clasificarRegional(campre, listadoRegional(boton, regla, s.campeonato.TipoPuntuacion),
                              zona, leerMiembros(s.dbPal, ano));
}

void CAvelmf::listado(bool hay) {
    QGroupBox* filtro = marcoZona();
    if (hay) {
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
    const int i = regla == ReglaRegion::Kor ? 2 : 1;
    return columnas.value(i) + u"   "_s + columnas.value(i + 1);
}

QList<QStringList> CAvelmf::filasDetalle(const FilaClasificacion& fila) {
    QList<QStringList> filas;
    if (!s.campeonato.dbCampre.isOpen()) {
        return filas;
    }
    const bool porPuntos = puntos(s);
    const QString tabla = campeonatoRegional(boton, regla, ajustes()).detalle;
    // Under points scoring no row has speed points: every row is listed.
    db::Reader r = s.campeonato.dbCampre.read(
        u"select codigo, modalidad, puntos, puntosv, coef, quitado from "_s + tabla +
            u" where trim(licencia) = ?"_s + (porPuntos ? QString() : u" and puntosv > 0"_s) +
            u" order by codigo"_s,
        {fila.licencia});
    while (r.next()) {
        const QString codigo = r.text(0);
        const ConcursoTemporada* k = datos().concurso(codigo);
        QStringList f{codigo, k ? k->conombre : QString(),
                      k && k->cofecha.isValid() ? vb::Format(k->cofecha, u"dd/mm/yy"_s) : QString(),
                      modalidad(r.text(1))};
        const QString quitado = r.text(5).isEmpty() ? u" "_s : r.text(5);
        if (porPuntos) {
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

} // namespace campeonatos
