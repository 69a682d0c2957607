/*
 * Declares the scanning dialog, built on TFrmGEDParametros. Its widgets, folder models and gv_
 * values are public, so code outside can set and read them directly, while the steps that work on
 * them are private. The configuration object and one data set are owned through unique pointers,
 * and the document list is held by value. RegistraFormulariosGED calls Registra together with
 * those of the viewing and properties forms.
 */
#pragma once
// The scanning form of a record's documents: new documents and new versions
// are scanned or imported into the working folder, listed there, and saved
// together with "Gravar".
#include "documents/ged/DocumentosRegistroGED.h"
#include "documents/ged/FrmGEDParametros.h"

#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFileDialog;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QListView;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class TDataSetMemoria;
class TGED_ConfiguracaoCTR;
class TQZ_TextEdit;
class TUCControls;

class TFrmGED_Digitalizacao : public TFrmGEDParametros {
    Q_OBJECT
public:
    explicit TFrmGED_Digitalizacao(QWidget* p_Dono = nullptr);
    // Has to be defined where TGED_ConfiguracaoCTR and TDataSetMemoria are complete types: both
    // are only forward-declared here, and the unique pointers need the full type to delete them.
    ~TFrmGED_Digitalizacao() override;
    static void Registra();

    // Asks the import dialog for a file (empty: none chosen); tests install
    // one that answers.
    static inline std::function<QString(QFileDialog&)> EscolheArquivo;

    QString gv_IDUserDUXOR, gv_SugestaoNomeArq;
    QString gv_IniciarNaTelaDigitalizacao = QStringLiteral("N");
    QString gv_WhereTipoDoc;
    std::unique_ptr<TGED_ConfiguracaoCTR> gvo_Configuracao;
    TListaDocumentosGED gvo_ListaDeDocumentos;
    int gvo_IDDocTemp = 0;
    std::unique_ptr<TDataSetMemoria> gvo_CDS_DocExistentes;

    // None of the widget and model pointers has an initial value here, so none may be read before
    // it has been assigned.
    QListView *ShlLstVwPastaGED, *ShlLstVwPastaGED_Existentes;
    QFileSystemModel *m_ModeloNovos, *m_ModeloExistentes;
    QPushButton *BtnExcluirArquivo, *BtnPropriedadesDocumento;
    QStackedWidget *PgCntrlDigitalizacao, *PgCntrlTipoDigitalizacao;
    QWidget *TbShtOpcao, *TbShtDigitalizacao, *TbShtNovoDocumento, *TbShtAtualizar;
    QGroupBox* RdGrpOpcao;
    QRadioButton *RdBtnNovoDocumento, *RdBtnAtualizarExistente;
    QButtonGroup* m_Opcoes;
    QPushButton *BtnAvancarInicio, *BtnMostrarDocExistente, *BtnVoltarNovoDoc, *BtnVoltarAtualizar;
    QComboBox* CmbBxTipoDocumento;
    TQZ_TextEdit* QZ_TextEdit_NomeDoc;
    QPushButton *BtnDigitalizar, *BtnImportar, *BtnGravar, *BtnCancelar;
    QGroupBox* cxRdGrpCorImagem;
    QRadioButton *RdBtnPretoBranco, *RdBtnColorido;
    QCheckBox* QZ_CheckBox_InterfaceScan;
    QSpinBox *QZ_ValidadorNum_DPI, *QZ_ValidadorNum_QtdPaginas;
    QFileDialog* OpenDialogImportar;
    TUCControls* UCControls;

protected:
    void showEvent(QShowEvent* e) override;
    // QDialog routes both accept() and reject() through done(), so work placed here runs whichever
    // way the dialog is ended.
    void done(int p_Resultado) override;
    // Esc asks as "Cancelar" does.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Reinicia();
    void Avancar();
    void MostrarDocumentosExistentes();
    void Voltar();
    void TipoAlterado();
    bool Valida();
    void DigitalizarOuImportar(QPushButton* p_Botao);
    void Excluir();
    void Gravar();
    void Cancelar();
    void AtualizaBotaoExcluir();
    int IdTipoEscolhido() const;
    QString ArquivoExistenteSelecionado() const;

    bool m_Mostrado = false;
};
