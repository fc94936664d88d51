#include "masterdata/federations/Feder1.h"

#include "app/ProgramState.h"
#include "common/lookups/NombresVentanas.h"
#include "masterdata/federations/Feder.h"
#include "masterdata/federations/FederacionDatos.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/WindowOpener.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace federaciones {

namespace {

const QString kTitulo = u"Mantenimiento de Federaciones"_s;

ui::DisposicionLista disposicion() {
    ui::DisposicionLista d;
    d.nombre = QString(ventanas::Feder1);
    d.titulo = kTitulo;
    d.caption = u"Mantenimiento de Federaciones Año :20"_s;
    d.tituloRegistro = kTitulo;
    d.nombreRegistro = QString(ventanas::Feder);
    // key, tooltip, legend, open season only, needs rows, Ctrl key. Ctrl+1 and
    // Ctrl+4 open the record window without waiting (keyPressEvent); Ctrl+6
    // and Ctrl+7 have no action.
    d.acciones = {{
        {u"so1"_s, u"Consultar un Club"_s, u"1 Consultar"_s, false, true, false},
        {u"so3"_s, u"Grabar un Club nuevo"_s, u"2 Alta"_s, true, false, true},
        {u"so5"_s, u"Borrar un Club "_s, u"3 Borrar"_s, true, true, true},
        {u"so7"_s, u"Modificar el Club"_s, u"4 Modificar"_s, true, true, false},
        {u"so9"_s, u"Buscar un Club"_s, u"5 Buscar"_s, false, true, true},
        {u"so12"_s, u"Anilla del Club"_s, u"6 Anilla"_s, false, true, false},
        {u"so14"_s, u"Ver Club de la  Federacion"_s, u"7 Club"_s, false, true, false},
        {u"so16"_s, u"Cambiar el Codigo del Club"_s, u"8 Mof. Codigo"_s, true, true, true},
        {u"so18"_s, u"Salir "_s, u"9 Salir"_s, false, false, true},
    }};
    d.columnas = {
        {u"codigo"_s, 700, Qt::AlignLeft},    {u"Nombre"_s, 6100, Qt::AlignLeft},
        {u"Telefono"_s, 1300, Qt::AlignLeft}, {u"Club"_s, 800, Qt::AlignRight},
        {u"Anillas"_s, 1100, Qt::AlignRight},
    };
    d.tituloAlta = u"Alta de Federacion"_s;
    d.largoAlta = 3;
    d.largoCodigoNuevo = 4;
    d.mascaraCodigo = u"000"_s;
    d.avisoAlta = u"Escribir el Codigo de la Federacion"_s;
    d.existente = u"Federacion Existente"_s;
    d.menusOcupados = {u"boton15"_s, u"bot1"_s, u"m1salir"_s, u"m1fed"_s};
    return d;
}

bool ordenConfigurado(ProgramState& s) {
    try {
        return s.rsConfig.isOpen() && !s.rsConfig.eof() && s.rsConfig.number(u"confcoclu"_s) != 0;
    } catch (const db::Error&) {
        return false;
    }
}

} // namespace

Feder1::Feder1(ProgramState& state, QWidget* parent)
    : VentanaListaBase(state, disposicion(), parent) {
    construir(ordenConfigurado(s));
    construirPanel();
    move(ui::twipsToPixels(250), 0);
    abrir();
}

void Feder1::construirPanel() {
    auto* g = new QGridLayout(panel());
    // Four rows: street; postal code and town; province, telephone and NIF; e-mail.
    const QList<QList<QString>> filas{{u"Calle , Nº"_s},
                                      {u"Cod Postal"_s, u"Poblacion"_s},
                                      {u"Provincia"_s, u"Telefono"_s, u"NIF : "_s},
                                      {u"Correo Electronico"_s}};
    int n = 0;
    for (int f = 0; f < filas.size(); ++f) {
        for (int c = 0; c < filas[f].size(); ++c) {
            const QString& caption = filas[f][c];
            auto* cap = new QLabel(caption, panel());
            auto* val = new QLabel(panel());
            ++n;
            val->setObjectName(u"Valor"_s + QString::number(n));
            g->addWidget(cap, f, c * 2);
            g->addWidget(val, f, c * 2 + 1);
            valores_.insert(caption, val);
        }
    }
}

bool Feder1::hayRegistros() const {
    return s.rsFederaciones.isOpen() && s.rsFederaciones.recordCount() > 0;
}

void Feder1::clistc() {
    llenar(true);
}

void Feder1::clistn() {
    llenar(false);
}

void Feder1::llenar(bool porCodigo) {
    QList<FilaFederacion> filas;
    try {
        filas = filasFederaciones(s, porCodigo ? Orden::Codigo : Orden::Nombre);
    } catch (const db::Error&) {
        s.rsFederaciones = {}; // no federation table in this season's database
    }
    mostrarDetalleSeleccion();
    if (filas.isEmpty()) {
        return; // the list keeps its rows
    }
    lista()->clearRows();
    for (const FilaFederacion& f : filas) {
        lista()->addRow(f.clave, QStringList{f.clave} + f.columnas);
    }
    seleccionarIndice();
}

void Feder1::mostrarDetalle(const QString& clave) {
    db::Recordset rs;
    try {
        rs = s.dbPal.openRecordset(u"select * from federaciones where ccodigo = ?"_s, {clave});
    } catch (const db::Error&) {
        return;
    }
    if (rs.eof()) {
        return; // the panel keeps what it showed
    }
    auto poner = [&](const QString& caption, const QString& campo, bool recortar) {
        const QString t = rs.text(campo);
        valores_.value(caption)->setText(recortar ? t.trimmed() : t);
    };
    poner(u"Calle , Nº"_s, u"ccalle"_s, true);
    poner(u"Cod Postal"_s, u"ccodpostal"_s, true);
    poner(u"Poblacion"_s, u"cpoblacion"_s, true);
    poner(u"Provincia"_s, u"cprovincia"_s, true);
    poner(u"Telefono"_s, u"ctelefono"_s, false);
    poner(u"NIF : "_s, u"Nif"_s, false);
    poner(u"Correo Electronico"_s, u"ccorreo"_s, false);
}

QString Feder1::nombreBuscado(const QString& texto) {
    return buscarNombreFederacion(s, texto);
}

bool Feder1::existeCodigo(const QString& codigo) {
    return existeFederacion(s.dbPal, codigo);
}

void Feder1::cambiarCodigo(const QString& anterior, const QString& nuevo) {
    cambiarCodigoFederacion(s.dbPal, anterior, nuevo);
}

void Feder1::borrar() {
    QTreeWidgetItem* fila = lista()->selectedRow();
    if (!fila) {
        return;
    }
    const QString codigo = ui::ListView::key(fila);
    s.IndiceLista = posicionSeleccion();
    if (s.services.dialogs->message(u"¿Desea Borrar la Federacion?"_s, ui::Buttons::YesNo,
                                    ui::Icon::None, u"Atención"_s) != ui::Answer::Yes) {
        lista()->selectRow(fila);
        lista()->setFocus();
        return;
    }
    try {
        borrarFederacion(s.dbPal, codigo);
    } catch (const db::Error& e) {
        s.services.dialogs->message(e.description(), ui::Buttons::Ok, ui::Icon::Critical,
                                    u"Aviso"_s);
        return;
    }
    lista()->removeRow(fila);
    const int antes = s.IndiceLista.toInt() - 1;
    s.IndiceLista = antes;
    lista()->clearSelection();
    lista()->setCurrentItem(nullptr);
    if (antes > 0 && antes <= lista()->rowCount()) {
        lista()->selectRow(lista()->row(antes - 1));
        lista()->setFocus();
        mostrarDetalleSeleccion();
    }
}

void Feder1::ejecutar(int digito) {
    if (digito == 6) {
        abrirAnillas();
    } else if (digito == 7) {
        if (hayRegistros()) {
            abrirClubes();
        }
    } else {
        VentanaListaBase::ejecutar(digito);
    }
}

QWidget* Feder1::crearRegistro() {
    auto* w = new Feder(s, this);
    connect(w, &Feder::guardada, this, &Feder1::rellenar);
    return w;
}

void Feder1::abrirSinEsperar(Modo modo) {
    QTreeWidgetItem* fila = lista()->selectedRow();
    if (!fila || !hayRegistros() || !s.services.windows) {
        return;
    }
    s.Modificar = true;
    s.Alta = false;
    if (modo == Modo::Consulta) {
        s.Consulta = true;
    }
    s.ClaveSeleccionada = ui::ListView::key(fila);
    QWidget* w = crearRegistro();
    w->setWindowTitle(kTitulo + (modo == Modo::Consulta ? u"-Consulta"_s : u"-Modificar"_s));
    s.services.windows->showModeless(w);
}

void Feder1::keyPressEvent(QKeyEvent* e) {
    const bool soloCtrl = e->modifiers() == Qt::ControlModifier;
    if (soloCtrl && (e->key() == Qt::Key_1 || e->key() == Qt::Key_4)) {
        const int digito = e->key() - Qt::Key_0;
        if (accion(digito)->isEnabled()) {
            abrirSinEsperar(digito == 1 ? Modo::Consulta : Modo::Modificar);
        }
        return;
    }
    VentanaListaBase::keyPressEvent(e);
}

void Feder1::abrirAnillas() {
    if (s.services.windows) {
        s.services.windows->showModal(s.services.windows->create(QString(ventanas::AnillaF), this));
    }
}

void Feder1::abrirClubes() {
    QTreeWidgetItem* fila = lista()->selectedRow();
    if (!fila || !s.services.windows) {
        return;
    }
    deshabilitarBotones();
    s.FormOrigen = QString(ventanas::Feder1);
    s.ClaveSeleccionada = ui::ListView::key(fila);
    s.NombreElegido = fila->text(1);
    s.services.windows->showModal(s.services.windows->create(QString(ventanas::Soclub), this));
    habilitarPorTemporada();
}

} // namespace federaciones
