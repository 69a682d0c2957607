#pragma once
// The general personal index: where a person is found in the office's
// records, by name, CPF or CNPJ, with the restrictions recorded against the
// persons found standing out in the grid.
#include "core/data/DataSetMemoria.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableView;
class TQZ_CheckBox;
class TQZ_TextEdit;
class TQZ_ValidadorDoc;

class TFrmIndicadorPessoalGeral : public QWidget {
    Q_OBJECT
public:
    explicit TFrmIndicadorPessoalGeral(QWidget* p_Pai = nullptr);
    ~TFrmIndicadorPessoalGeral() override;

    static void Registra();
    static constexpr int NUMERO_FORMULARIO = 450;
    static inline const QString FUNCAO_RESTRICAO = QStringLiteral("RESTRIÇÃO");

    QLabel* LblTitulo;
    TQZ_TextEdit* QZ_TextEdit_Nome;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_CPF;
    TQZ_ValidadorDoc* QZ_ValidadorDoc_CNPJ;
    TQZ_CheckBox* QZ_CheckBox_NomeExato;
    TQZ_CheckBox* QZ_CheckBox_Fonetico;
    QPushButton* BtBtnLocalizar;
    QLabel* LblRestricao;
    QTableView* cxGrdBusca;
    // Shown when the search found more persons than the grid shows.
    QLabel* LblMaisRegistros;
    TDataSetMemoria CDSBusca;

    void BtBtnLocalizarClick();
    // The statement "Localizar" opens for the screen's arguments, its rows in
    // the grid's order.
    QString MontaConsulta() const;
    // The same rows as the procedure hands them, its restrictions first, up
    // to one past the grid's limit: a broad search shows its first page at
    // once and tells that there are more.
    QString MontaConsultaPrimeiras() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QString ChamadaProcedimento() const;
};
