#pragma once

// The frame the two lists of one race category share (pigeons sent per
// member, members per zone): "Categoria" with its two options and titles,
// "Aceptar" reading the typed season's rows of the category once, the list
// rebuilt from them each time it gets the focus with its first row
// selected, the second list following it (Esc there returns), "Imprimir"
// through enceste and lidaconft.rpt, "Buscar".

#include "listings/participation/Envios.h"
#include "listings/participation/VentanaTemporada.h"

#include <optional>

namespace listados {

class VentanaEnvios : public VentanaTemporada {
    Q_OBJECT
public:
    // The option chosen; none when both were cleared.
    std::optional<CategoriaEnvio> categoria() const;
    ui::ListView* detalle() const { return ListView2; }
    void Imprimir();

protected:
    VentanaEnvios(ProgramState& state, QWidget* parent, const QString& nombre,
                  const QList<ui::ListColumn>& columnas, const QList<ui::ListColumn>& detalle);

    // What each list gives: its rows read from the typed season, the list
    // put from them, the second list for the selected row, the document
    // and the staging rows.
    virtual void leer(db::Database& pal, CategoriaEnvio c) = 0;
    virtual void listar() = 0;
    virtual void llenarDetalle() = 0;
    virtual QString nombreDocumento() const = 0;
    virtual QStringList documento() const = 0;
    virtual void escribirEnceste(db::Database& informe) const = 0;

    // The season and category of the rows read at the last "Aceptar".
    const QString& temporadaLeida() const { return temporadaLeida_; }
    CategoriaEnvio categoriaLeida() const { return categoriaLeida_; }

    void aceptar() override;
    void grabar() override;
    bool eventFilter(QObject* o, QEvent* e) override;

    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QPushButton* imprimir_ = nullptr; // "Imprimir" (Command5)
    // Set while a search moves the selection: the list's focus then keeps it.
    bool sinReconstruir_ = false;

private:
    void reconstruir();

    QString temporadaLeida_;
    CategoriaEnvio categoriaLeida_ = CategoriaEnvio::Regional;
    bool leido_ = false;
};

} // namespace listados
