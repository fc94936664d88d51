#include "masterdata/federations/Feder1.h"

#include "common/lookups/Ayudas.h"
#include "core/NombresVentanas.h"
#include "core/ProgramState.h"
#include "masterdata/clubs/Club1.h"
#include "masterdata/federations/Feder.h"
#include "masterdata/federations/FederacionDatos.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/WindowOpener.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace federaciones {

namespace {

const QString kTitulo = u"Mantenimiento de Federaciones"_s;

listas::DisposicionLista disposicion() {
    listas::DisposicionLista d;
    d.nombre = QString(Feder1::Nombre);
    d.titulo = kTitulo;
    d.caption = u"Mantenimiento de Federaciones Año :20"_s;
    d.tituloRegistro = kTitulo;
    d.nombreRegistro = QString(Feder::Nombre);
    // Ctrl+1 and Ctrl+4 open the record window without waiting
    // (keyPressEvent); Ctrl+6 and Ctrl+7 have no action.
    d.acciones = clubs::accionesClub({.clave = u"so14"_s,
                                      .tooltip = u"Ver Club de la  Federacion"_s,
                                      .leyenda = u"7 Club"_s,
                                      .conFilas = true,
                                      .conTecla = false});
    for (const int n : {1, 4, 6}) {
        d.acciones[n - 1].conTecla = false;
    }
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

} // namespace

Feder1::Feder1(ProgramState& state, QWidget* parent)
    : VentanaListaBase(state, disposicion(), parent) {
    construir(lookups::opcionConfig(s, u"confcoclu"_s));
    // Four rows: street; postal code and town; province, telephone and NIF; e-mail.
    construirPanel({{{u"Calle , Nº"_s, u"ccalle"_s}},
                    {{u"Cod Postal"_s, u"ccodpostal"_s}, {u"Poblacion"_s, u"cpoblacion"_s}},
                    {{u"Provincia"_s, u"cprovincia"_s},
                     {u"Telefono"_s, u"ctelefono"_s, false},
                     {u"NIF : "_s, u"Nif"_s, false}},
                    {{u"Correo Electronico"_s, u"ccorreo"_s, false}}});
    move(ui::twipsToPixels(250), 0);
    abrir();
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
    } catch (const db::Error& e) {
        if (e.number() != db::Error::TableNotFound) {
            throw; // a file that cannot be read is said by the action's guard
        }
        s.rsFederaciones = {}; // no federation table in this season's database
    }
    ponerFilas(filas);
}

void Feder1::mostrarDetalle(const QString& clave) {
    const db::Recordset rs = leerFilaFederacion(s.dbPal, clave);
    if (rs.isOpen() && !rs.eof()) {
        mostrarCampos(rs); // without the row the panel keeps what it showed
    }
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
    if (s.services.dialogs->destructive(u"¿Desea Borrar la Federacion?"_s, ui::Icon::None,
                                        u"Atención"_s) != ui::Answer::Yes) {
        lista()->selectRow(fila);
        lista()->setFocus();
        return;
    }
    try {
        borrarFederacion(s.dbPal, codigo);
    } catch (const db::Error& e) {
        mostrarError(e.description());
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
            clubs::abrirSocios(s, *this);
        }
    } else {
        VentanaListaBase::ejecutar(digito);
    }
}

QWidget* Feder1::crearRegistro() {
    return new Feder(s, this);
}

void Feder1::abrirSinEsperar(Modo modo) {
    if (!hayRegistros() || !s.services.windows) {
        return;
    }
    if (QWidget* w = prepararRegistro(modo)) {
        s.services.windows->showModeless(w);
    }
}

void Feder1::keyPressEvent(QKeyEvent* e) {
    const bool soloCtrl = e->modifiers() == Qt::ControlModifier;
    if (soloCtrl && (e->key() == Qt::Key_1 || e->key() == Qt::Key_4)) {
        const int digito = e->key() - Qt::Key_0;
        if (accion(digito)->isEnabled()) {
            proteger([&] { abrirSinEsperar(digito == 1 ? Modo::Consulta : Modo::Modificar); });
        }
        return;
    }
    VentanaListaBase::keyPressEvent(e);
}

void Feder1::abrirAnillas() {
    if (s.services.windows) {
        s.services.windows->showModal(
            s.services.windows->create(QString(core::ventanas::AnillaF), this));
    }
}

} // namespace federaciones
