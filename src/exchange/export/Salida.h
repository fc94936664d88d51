#pragma once

// Where an export's lines go as they are made. A file is written line by
// line into a temporary file beside its destination, which takes the file's
// name only once the last line is written and every byte is on the disk: a
// failed or abandoned export leaves no file behind and an older file of the
// name whole, and no export holds its whole file in memory.

#include "platform/text/TextFile.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace fs {
class Files;
}
namespace ui {
class Dialogs;
}

namespace exportar {

class Salida {
public:
    virtual ~Salida() = default;
    virtual void linea(const QString& l) = 0;
    // The file's name (`ruta` in the program's form of paths), where the
    // writer knows it before its last line: a line that cannot be written
    // then names it.
    virtual void nombrar(const QString& ruta) { Q_UNUSED(ruta); }
};

// The lines of a writer: passed on to `salida` when there is one, else kept
// in `lista`; counted either way.
class Lineas {
public:
    Lineas(Salida* salida, QStringList& lista) : salida_(salida), lista_(lista) {}
    Lineas& operator<<(const QString& l) {
        if (salida_)
            salida_->linea(l);
        else
            lista_ << l;
        ++n_;
        return *this;
    }
    qsizetype size() const { return n_; }

private:
    Salida* salida_;
    QStringList& lista_;
    qsizetype n_ = 0;
};

class SalidaFichero : public Salida {
public:
    // `destino` and `rutaPrograma` as the window gives them ("C:" the program
    // folder). A drive's folder inside the program folder is made on first
    // use. The file is made once named (nombrar), or with its first line;
    // one that cannot be made throws text::FileError naming it: at once,
    // or, when its name is not known yet, as soon as it is (nombrar or
    // terminar), its lines let go until then. sinDisco() tells a drive the
    // machine has no folder for.
    SalidaFichero(const fs::Files& files, const QString& destino, const QString& rutaPrograma);
    ~SalidaFichero() override;
    SalidaFichero(const SalidaFichero&) = delete;
    SalidaFichero& operator=(const SalidaFichero&) = delete;

    // A line that cannot be written names the file: at once when nombrar()
    // gave its name, else when its name is given.
    void linea(const QString& l) override;
    // The file made under its name, where it is known before the first line.
    void nombrar(const QString& ruta) override;
    // The file given its name, `ruta` in the program's form of paths, in
    // place of any file of that name. text::FileError naming the path.
    void terminar(const QString& ruta);

private:
    // The file made at `local`; FileError naming it.
    void abrir(const QString& local);
    // `ruta` on this machine, its drive's folder made; FileError naming it.
    QString paraEscribir(const QString& ruta) const;
    // FileError naming the file at `local` when the file could not be made
    // or written before its name was known.
    void rehusar(const QString& local) const;

    const fs::Files& files_;
    QString destino_;
    QString rutaPrograma_;
    QString final_;
    QString sinFichero_; // why the file failed before it was named
    std::unique_ptr<text::TextFileWriter> w_;
};

// Whether the destination's drive has no folder on this machine (a drive
// without a disc): "Unidad A sin Disco". A drive mapped to a folder inside
// the program folder has its folder made here instead; only one that cannot
// be made, or one elsewhere that is not there, holds no disc.
bool sinDisco(const fs::Files& files, const QString& destino, const QString& rutaPrograma);
inline constexpr char16_t kSinDisco[] = u"Unidad A sin Disco";

// The one message of a file or folder that could not be written: its path,
// then why (after a drive letter alone, "Z: la unidad...", one colon).
QString mensajeFichero(const text::FileError& e);

// The values a file written holds otherwise (Recortes: numbers cut to their
// columns, letters written as the nearest the code page holds), said in one
// message by a window with no list of closing words; nothing when none.
void avisarRecortes(ui::Dialogs& d, const QStringList& recortes);

} // namespace exportar
