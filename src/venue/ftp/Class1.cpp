/*
 * Carries out FTP operations on one session and mirrors them in the caller's widgets. The server,
 * user and password must be set before connecting, and the window given first if its pointer is to
 * show the wait. Folder changes start from the path last read by GetDirectorioActual, so that call
 * belongs before each of them. Changing folder, sending and deleting leave the list as it was
 * until ListarArchivos or Actualizar is called.
 */
#include "venue/ftp/Class1.h"

#include "platform/db/Collation.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListView.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTreeWidgetItem>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace colombodromo {

namespace {

// The list's small icon and its key ("carpeta", "archivo").
void icono(QTreeWidgetItem* fila, bool carpeta) {
    fila->setIcon(
        0, QApplication::style()->standardIcon(carpeta ? QStyle::SP_DirIcon : QStyle::SP_FileIcon));
    fila->setData(0, Qt::UserRole + 1, carpeta ? u"carpeta"_s : u"archivo"_s);
}

} // namespace

Class1::Class1(ui::Dialogs& dialogs) : dialogs_(dialogs) {}

Class1::~Class1() = default;

QString Class1::textoTamano(qint64 bytes) {
    // 1536 bytes give 1.5, and 128 bytes, which are 0.125, give 0.12.
    return vb::CStr(vb::Round(static_cast<double>(bytes) / 1024.0, 2)) + u" Kb"_s;
}

void Class1::Inicializar(QWidget* ventana) {
    ventana_ = ventana;
}

// Writes to a label or a line edit; with another kind of control, or one already destroyed, it
// does nothing.
void Class1::EscribirEstado(const QString& texto) {
    if (auto* l = qobject_cast<QLabel*>(estado_.data())) {
        l->setText(texto);
    } else if (auto* t = qobject_cast<QLineEdit*>(estado_.data())) {
        t->setText(texto);
    }
}

// The pointer is switched, not counted, so each busy stretch needs its own closing call.
void Class1::ocupado(bool si) {
    if (!ventana_) {
        return;
    }
    if (si) {
        ventana_->setCursor(Qt::WaitCursor);
    } else {
        ventana_->unsetCursor();
    }
}

// Forgets the widgets without deleting them, as they belong to the caller. Until they are set
// again, status texts and list updates are skipped.
void Class1::soltar() {
    estado_ = nullptr;
    ventana_ = nullptr;
    ListView = nullptr;
}

bool Class1::ConectarFtp(QWidget* estado) {
    // Leaves before cerrada_ is touched, so the object can still connect once the fields are
    // filled.
    if (Servidor.isEmpty() || Usuario.isEmpty() || PassWord.isEmpty()) {
        dialogs_.message(u"No se puede conectar. Verifique el Nombre de usuario,"_s
                         u"El nombre del Servidor y la contraseña que estén establecidas"_s,
                         ui::Buttons::Ok, ui::Icon::Critical);
        return false;
    }
    estado_ = estado;
    EscribirEstado(u"...Intentando conectar a: "_s + Servidor);
    ocupado(true);
    // One object, one connection: once closed it is not opened again.
    const bool ok = !cerrada_ && sesion_.conectar(Servidor, Usuario, PassWord);
    // A failed attempt also counts as closed: a later call reports the error without trying the
    // server.
    cerrada_ = !ok;
    ocupado(false);
    EscribirEstado(ok ? u"Conectado a: "_s + Servidor
                      : u"Error. Compruebe los datos del servidor Ftp sin son correctos"_s);
    return ok;
}

void Class1::Desconectar() {
    // Without a connection the widgets are kept, and the object is not marked as closed.
    if (!sesion_.conectada()) {
        EscribirEstado(u"Error al desconectar"_s);
        return;
    }
    sesion_.cerrar();
    cerrada_ = true;
    // Must come before soltar, which forgets the status control.
    EscribirEstado(u"Desconectado de: "_s + Servidor);
    soltar();
}

QString Class1::GetDirectorioActual() {
    directorio_ = sesion_.directorio();
    return directorio_;
}

// Works out an absolute path from directorio_ but doesn't update it. A second change without
// GetDirectorioActual in between would start from the old folder.
void Class1::CambiarDirectorio(const QString& nombre) {
    const QString actual = directorio_;
    const bool subir = nombre == QLatin1String(kSubir);
    // The root has no folder above it, so the server isn't asked.
    if (actual == u"/"_s && subir) {
        return;
    }
    ocupado(true);
    if (!subir) {
        QString base = actual;
        // Trailing slashes go first so that the join has just one: from "/", "fotos" gives
        // "/fotos". Going up instead keeps the text to the last slash, so "/a/b" gives "/a/".
        while (base.endsWith(u'/')) {
            base.chop(1);
        }
        if (!sesion_.cambiarDirectorio(base + u'/' + nombre)) {
            EscribirEstado(u"Error al cambiar de directorio"_s);
        }
    } else if (!sesion_.cambiarDirectorio(actual.left(actual.lastIndexOf(u'/') + 1))) {
        EscribirEstado(u"Error al cambiar de directorio."_s);
    }
    ocupado(false);
}

void Class1::listar() {
    ocupado(true);
    // Asked for even without a list view; the entries are then dropped.
    const auto entradas = sesion_.listar();
    if (ListView) {
        ListView->clearRows();
        // Added before the entries are looked at, so after a failed listing the way up is the only
        // row.
        icono(ListView->addRow(QLatin1String(kSubir), {QLatin1String(kSubir)}), true);
        if (entradas) {
            // A copy, sorted by name alone: folders and files are mixed.
            QList<net::EntradaFtp> orden = *entradas;
            std::stable_sort(orden.begin(), orden.end(), [](const auto& a, const auto& b) {
                return db::collation::compare(a.nombre, b.nombre) < 0;
            });
            for (const net::EntradaFtp& e : orden) {
                const QDateTime f(e.fecha.date(), e.fecha.time());
                // Folders show no size, and an entry without a valid date shows none.
                QTreeWidgetItem* fila = ListView->addRow(
                    e.nombre, {e.nombre, e.carpeta ? QString() : textoTamano(e.tamano),
                               e.fecha.isValid() ? vb::Format(f, u"General Date"_s) : QString()});
                icono(fila, e.carpeta);
            }
        }
    }
    ocupado(false);
}

void Class1::ListarArchivos() {
    listar();
}

void Class1::Actualizar() {
    listar();
}

void Class1::CrearDirectorio(const QString& nombre) {
    if (!sesion_.crearDirectorio(nombre)) {
        EscribirEstado(u"Error al crear el directorio, compruebe el nombre que sea válido"_s);
        return;
    }
    if (ListView) {
        // The new folder goes to the end, which is where selectLastRow finds it; it takes its
        // sorted place at the next listing.
        icono(ListView->addRow(nombre, {nombre}), true);
        ListView->selectLastRow();
        ListView->setFocus();
    }
}

void Class1::SubirArchivo(const QString& local, const QString& remoto) {
    // Only a failure is reported; a successful upload writes no status.
    if (!sesion_.subir(local, remoto, TipoTransferencia)) {
        EscribirEstado(u"Error al subir el fichero:"_s + remoto);
    }
}

void Class1::RenombrarArchivo(const QString& nombre, const QString& nuevo) {
    if (!sesion_.renombrar(nombre, nuevo)) {
        EscribirEstado(u"Error al renombrar el fichero:"_s + nuevo);
        return;
    }
    if (ListView) {
        // The row renamed is the selected one, not one searched by nombre, so the selection must
        // still be on that entry.
        if (QTreeWidgetItem* fila = ListView->selectedRow()) {
            fila->setText(0, nuevo);
        }
        ListView->setFocus();
    }
}

void Class1::ObtenerArchivo(const QString& remoto, const QString& local, bool fallarSiExiste) {
    if (!sesion_.bajar(remoto, local, fallarSiExiste, TipoTransferencia)) {
        EscribirEstado(u"Error al intentar descargar el fichero: "_s + remoto);
        return;
    }
    EscribirEstado(u"Archivo descargado correctamente:"_s);
    if (ListView) {
        ListView->setFocus();
    }
}

void Class1::EliminarArchivo(const QString& nombre) {
    // The row of a deleted file stays until the list is read again.
    if (!sesion_.eliminarArchivo(nombre)) {
        EscribirEstado(u"Error. No se pudo eliminar el archivo: "_s + nombre);
    }
}

void Class1::EliminarDirectorio(const QString& nombre) {
    if (!sesion_.eliminarDirectorio(nombre)) {
        EscribirEstado(u"Error. No se pudo eliminar el Directorio: "_s + nombre);
    }
}

} // namespace colombodromo
