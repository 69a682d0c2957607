#pragma once
// The modules registered in the database, each once with its latest version,
// and the installation of one of them on this workstation: its archive
// unpacked into the program folder and a launcher on the desktop.
#include "core/data/DataSetMemoria.h"

#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class QTableView;
class TModeloGrid;

class TFrmConfigModulos : public QWidget {
    Q_OBJECT
public:
    explicit TFrmConfigModulos(QWidget* p_Pai = nullptr);
    ~TFrmConfigModulos() override;

    static void Registra();
    static constexpr int NUMERO_FORMULARIO = 915;

    QLabel* PnlTitulo;
    QPushButton* BtnExtrairArquivo;
    QTableView* DbGrdModulos;
    // ID, MODULO, EXECUTAVEL, VERSAO and the hidden ID_VERSAO of that version.
    std::unique_ptr<TDataSetMemoria> CDSModulos;
    QString gv_PastaExtracao;

    void FormCreate();
    void FormShow();
    void BtnExtrairArquivoClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The key of each module's latest version, by version comparison.
    static QList<int> UltimasVersoes();
    bool Instala(const QString& p_Executavel, const QString& p_Modulo, int p_IdVersao, bool& p_Extraiu);

    TModeloGrid* m_Modelo = nullptr;
    bool m_Mostrado = false;
    // Why the last extraction was refused, entry by entry.
    QString m_MotivoFalha;
};
