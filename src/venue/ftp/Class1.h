#pragma once

// The venue's FTP client: one session with the server, its current folder
// listed into a list view (folders "carpeta", files "archivo" with their
// size in Kb, the way up "../Subir un nivel" first), moving between folders,
// folders made and removed, files sent, fetched, renamed and deleted. Each
// step's outcome is written into the status control the connection is given;
// the window's pointer is busy while it connects, lists or changes folder.
// Only the live publication's FTP variant would create it.

#include "platform/net/SesionFtp.h"

#include <QPointer>
#include <QString>

class QWidget;

namespace ui {
class Dialogs;
class ListView;
} // namespace ui

namespace colombodromo {

class Class1 {
public:
    explicit Class1(ui::Dialogs& dialogs);
    ~Class1();
    Class1(const Class1&) = delete;
    Class1& operator=(const Class1&) = delete;

    bool ConectarFtp(QWidget* estado);
    void Desconectar();
    QString GetDirectorioActual();
    void CambiarDirectorio(const QString& nombre);
    void CrearDirectorio(const QString& nombre);
    void SubirArchivo(const QString& local, const QString& remoto);
    void RenombrarArchivo(const QString& nombre, const QString& nuevo);
    void ObtenerArchivo(const QString& remoto, const QString& local, bool fallarSiExiste);
    void EliminarArchivo(const QString& nombre);
    void EliminarDirectorio(const QString& nombre);
    void ListarArchivos();
    void Actualizar();
    void Inicializar(QWidget* ventana);

    QString Usuario, Servidor, PassWord;
    ui::ListView* ListView = nullptr;
    qint32 TipoTransferencia = 0; // 1 ASCII, 2 binary, 0 the library's default

    net::SesionFtp& sesion() { return sesion_; }

    static constexpr const char* kSubir = "../Subir un nivel";
    // A size as the list shows it: Kb to two decimals, halves to even.
    static QString textoTamano(qint64 bytes);

private:
    void EscribirEstado(const QString& texto);
    void ocupado(bool si);
    void listar();
    void soltar();

    ui::Dialogs& dialogs_;
    net::SesionFtp sesion_;
    QString directorio_; // as GetDirectorioActual last read it
    QPointer<QWidget> ventana_, estado_;
    bool cerrada_ = false;
};

} // namespace colombodromo
