#pragma once

// The frame of the season list windows: the season box, the typed season
// opened read-only on the window's own handle, the list, "Documento" with
// its folder frame, the document's folder and closing message, and Enter as
// Tab. Each window adds its selection, its lists and its outputs.

#include "listings/participation/Participacion.h"
#include "platform/db/Database.h"
#include "platform/report/Request.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class ProgramState;
class QHBoxLayout;
class QTreeWidgetItem;
class QVBoxLayout;

namespace ui {
class ListView;
struct ListColumn;
} // namespace ui

namespace listados {

class VentanaTemporada : public QDialog {
    Q_OBJECT
public:
    // The document frame's shape: "Deseas Grabar el Documento" with "Si" and
    // "No" (Frame1, Text2), or "Grabar en" with "Aceptar" and "Cancelar"
    // (Frame3, Text3).
    enum class Marco { SiNo, GrabarEn };

    ui::ListView* lista() const { return ListView1; }
    QLineEdit* cajaTemporada() const { return Text1; }
    // The typed season as opened by the last "Aceptar" (closed before one).
    db::Database& temporada() { return temporada_; }
    // A list's rows put into a list view; the first selected.
    static void poner(ui::ListView* lista, const std::vector<Fila>& filas);
    // A row's texts over `columnas` columns (empty ones for no row).
    static QStringList textos(const QTreeWidgetItem* fila, int columnas);

protected:
    // `nombreAceptar` names the "Aceptar" button (Command5 unless the window says).
    VentanaTemporada(ProgramState& state, QWidget* parent, const QString& nombre,
                     const QString& titulo, Marco marco,
                     const QString& nombreAceptar = QStringLiteral("Command5"));

    // The window's selection beside the season box, its lists beside or
    // under the first, its buttons before "Salir".
    QHBoxLayout* filaSeleccion() const { return seleccion_; }
    QVBoxLayout* zonaListas() const { return listas_; }
    QHBoxLayout* filaBotones() const { return botones_; }

    // "Filtrar Categoria del Vuelo" beside the season box: "Nacionales",
    // "Regionales", "Todos" (chosen) and `cuarta`.
    std::array<QRadioButton*, 4> marcoClases(const QString& cuarta);

    // Opens the typed season read-only in temporada(); a text that is no
    // four-digit year or a season without its database says so, naming
    // the file, and opens nothing.
    bool abrirTemporada();
    // Writes the document into the folder of the frame's box and closes it
    // with the message; a folder or file that cannot be written says so,
    // naming the path, and the frame stays. False then.
    bool escribirDocumento(const QString& nombre, const QStringList& lineas);

public:
    // Writes a document's lines at `ruta` (`carpeta`'s missing levels made):
    // the notes of the lines written with the nearest letters. A folder or
    // file that cannot be written says so once, naming the path: none then.
    static std::optional<QStringList> grabarOAvisar(ProgramState& s, const QString& carpeta,
                                                    const QString& ruta, const QStringList& lineas);

protected:
    // Prints the list through its staging table (`llenar` fills it) and the
    // template in `carpeta`, the list left on its last row as the walk over
    // it leaves it.
    void imprimirListado(const QString& plantilla, report::Folder carpeta,
                         const std::function<void(db::Database&)>& llenar);
    // "Documento" follows whether `lista` holds rows.
    void documentoSegun(const ui::ListView* lista);
    // The owner's name of the configuration.
    QString propietario() const;
    int anoCalendario() const;

    // A second list beside the first: it follows the first's selected row
    // however it moves (`llenar` refills it), with a button (Command6) of
    // its own: "Impresora" prints from its selected row to its last, under
    // the first's selected row.
    ui::ListView* ponerDetalle(const QList<ui::ListColumn>& columnas, std::function<void()> llenar,
                               const QString& boton = QStringLiteral("Impresora"));
    void imprimirDetalle(const QString& encabezado,
                         const std::function<QString(const QStringList&)>& linea);

    virtual void aceptar() = 0;
    virtual void grabar() = 0;
    bool eventFilter(QObject* o, QEvent* e) override;

    ProgramState& s;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    ui::ListView* ListView1 = nullptr;
    QPushButton* Command1 = nullptr; // "Salir"
    QPushButton* Command2 = nullptr; // "Documento"
    QPushButton* Command5 = nullptr; // "Aceptar"
    QGroupBox* marco_ = nullptr;
    QLineEdit* carpeta_ = nullptr;
    QPushButton* confirmar_ = nullptr;
    QPushButton* cancelar_ = nullptr;
    ui::ListView* ListView2 = nullptr;
    QPushButton* Command6 = nullptr; // "Impresora", beside a second list

private:
    db::Database temporada_;
    QHBoxLayout* seleccion_ = nullptr;
    QVBoxLayout* listas_ = nullptr;
    QHBoxLayout* botones_ = nullptr;
};

} // namespace listados
