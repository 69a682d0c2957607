#pragma once
// The CRC registry export: the clerk chooses a registration period, loads
// the six lists of its acts, marks those to send and generates the
// registry-load file in CRC_SIRC/REGISTRO/A_TRANSMITIR of the system folder.
// Nothing is written back to the database: the marks live in the lists.
#include "core/data/DataSetMemoria.h"

#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class TCRC_ZUZADADI;
class TQZ_DateEdit;

class TFrmExportaCRCRegistro : public QWidget {
    Q_OBJECT
public:
    explicit TFrmExportaCRCRegistro(QWidget* p_Pai = nullptr);
    ~TFrmExportaCRCRegistro() override;
    static void Registra();

    // The acts one file may carry.
    static constexpr int LIMITE_REGISTROS = 2500;

    void FormShow();
    void cxButtonProcessarClick();
    void BtBtnExportaXMLCRC_SIRCClick();
    // Mark-all ("SIM") or unmark-all ("Não") of a list (0 births ... 5
    // transcribed deaths).
    void MarcaTodosCRC(int p_Lista, const QString& p_Valor);
    // Toggles the current row of a list.
    void InverteMarcaCRC(int p_Lista);

    TQZ_DateEdit* DtEdtInicial = nullptr;
    TQZ_DateEdit* DtEdtFinal = nullptr;
    QPushButton* cxButtonProcessar = nullptr;
    QPushButton* BtBtnExportaXMLCRC_SIRC = nullptr;
    QLabel* LblVersaoLayoutXML = nullptr;
    QLineEdit* QZ_ValidadorNum_ToRegExport = nullptr;
    QTabWidget* cxPageControl = nullptr;
    std::array<QTableView*, 6> Grades{};
    std::array<QLineEdit*, 6> Totais{};
    std::array<QPushButton*, 6> BotoesMarcar{};
    std::array<QPushButton*, 6> BotoesDesmarcar{};

    TDataSetMemoria* Lista(int p_Lista) const { return m_Listas[size_t(p_Lista)].get(); }
    int TotalExportar() const { return gv_TotalExportar; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* p_Objeto, QEvent* p_Evento) override;

private:
    void CarregaListasCRC();
    void AtualizaTotaisCRC(int p_Lista);
    void LimpaListasCRC();
    void MoveArquivosProcessados();
    int Coleta(TCRC_ZUZADADI& p_Builder);
    static QString Formata(int p_Valor);
    static int LeNumero(const QLineEdit* p_Edit);

    std::array<std::unique_ptr<TDataSetMemoria>, 6> m_Listas;
    std::vector<std::unique_ptr<TCRC_ZUZADADI>> m_Builders;
    int gv_TotalExportar = 0;
    bool gv_TemInformacao = false;
    bool m_Mostrado = false;
};
