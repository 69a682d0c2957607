#pragma once
// The list of the acts performed for one register entry, from which the
// clerk may reprint the label of a recent act.
#include "core/base/DataHora.h"
#include "core/data/DataSetMemoria.h"

#include <QDialog>
#include <QStringList>

#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class QTableView;
class TModeloGrid;
class TMultiStrHolder;
class TQZ_TextEdit;
class TUCControls;
class TUserControl;

class TFrmConsultaAtosPraticados : public QDialog {
    Q_OBJECT
public:
    explicit TFrmConsultaAtosPraticados(QWidget* p_Pai = nullptr);
    ~TFrmConsultaAtosPraticados() override;
    static void Registra();
    // The program's user control, whose rights the form applies (set after
    // the login); without one no right changes the form.
    static inline TUserControl* ControleUsuario = nullptr;

    void DefineConsulta(const QString& p_Sql);
    // The current row's ID_MOVIMENTO, seal number, act code and date.
    int AtoEscolhido(QString& p_NumSelo, QString& p_CodAtoTJ, TDateTime& p_DataDoAto) const;
    TDataSetMemoria& CDSConsultaAtos() { return *m_CDS; }

    QFrame* JvGHPnlTitulo = nullptr;
    QLabel* LblTitulo = nullptr;
    TQZ_TextEdit* QZ_TextEdit_Nome = nullptr;
    TQZ_TextEdit* QZ_TextEdit_Identificacao = nullptr;
    QTableView* cxGrid1 = nullptr;
    QPushButton* BtnFechar = nullptr;
    QPushButton* BtnImprimirEtiqueta = nullptr;
    TMultiStrHolder* JvMultiStringHolderLista = nullptr;
    TUCControls* UCControlsConsultaAtos = nullptr;

    QStringList gv_ListaAtosEtiqueta;
    bool gv_bEstadoBotaoEtiqueta_UserControl = true;
    TDateTime gv_DataAtual;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void AplicaRegraLinha();

    std::unique_ptr<TDataSetMemoria> m_CDS;
    TModeloGrid* m_Modelo = nullptr;
    bool m_Mostrado = false;
};
