#pragma once
// The annotation form of one entry: opened by the entry's record form with
// the item "NOVO" (the entry's key, registration date and name, and what the
// kind adds), it lists that entry's annotations, adds and changes them,
// prints one, deletes one under a supervisor release, records the annotation
// act with its seal for the court's SIG-EX system, appends a standard text
// and sets the SIRC stamps by hand. The four kinds of entry are one form told
// by their description (TFormAverbacao); each kind is its own registered
// class with its own object names.
#include "acts/movimento/TiposMovimento.h"
#include "core/base/DataHora.h"
#include "livroe/averbacoes/AverbacaoCTR.h"
#include "shell/cadastro/FrmCadastro.h"

#include <QString>

#include <functional>
#include <memory>

class QAction;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TQZ_CheckBox;
class TQZ_ComboSelecao;
class TQZ_DateEdit;
class TQZ_MaskEdit;
class TUCControls;

// What the form does with its kind's annotation class.
struct TClasseAverbacao {
    std::function<std::unique_ptr<TModel>()> Nova;
    // The stored annotation (empty when it is gone).
    std::function<std::unique_ptr<TModel>(int p_Registro, int p_Numero)> Carrega;
    std::function<bool(int p_Registro, int p_Numero, const QString& p_Texto,
                       const std::function<bool(QString&)>& p_AuditoriaJunta)>
        Exclui;
    std::function<void(int p_Registro, int p_Numero)> Imprime;
    QString ColunaRegistro;        // "CODNASCIMENTO"
    QString ColunaNumero;          // "NUMAVERBANASC"
    QString ColunaDataDoRegistro;  // "DATA_REGISTRO_NASCIMENTO"
};

template <class C>
TClasseAverbacao ClasseAverbacao()
{
    const TTipoAverbacao<C>& t = C::Tipo();
    TClasseAverbacao c;
    c.Nova = [] { return std::unique_ptr<TModel>(C::NovoRegistro()); };
    c.Carrega = [t](int p_Registro, int p_Numero) {
        const QString registro = QString::number(p_Registro);
        return std::unique_ptr<TModel>(C::CarregaObjeto(registro, QString(), QString(),
                                                        QLatin1Char(' ') + t.ColunaRegistro + QStringLiteral(" = ") +
                                                            registro + QStringLiteral(" AND ") + t.ColunaNumero +
                                                            QStringLiteral(" = ") + QString::number(p_Numero)));
    };
    c.Exclui = [](int p_Registro, int p_Numero, const QString& p_Texto, const std::function<bool(QString&)>& p_Junta) {
        return C::ExcluirAverbacao(p_Registro, p_Numero, p_Texto, p_Junta);
    };
    c.Imprime = [](int p_Registro, int p_Numero) { C::ImprimeAverbacao(p_Registro, p_Numero); };
    c.ColunaRegistro = t.ColunaRegistro;
    c.ColunaNumero = t.ColunaNumero;
    for (const TPropriedade& p : C::MapaDaClasse().Propriedades())
        if (p.Nome().startsWith(QLatin1String("DATA_REGISTRO_")))
            c.ColunaDataDoRegistro = p.Nome();
    return c;
}

// The record kind whose motive tables an annotation offers.
enum class TMotivosAverbacao { Nascimento, Obito, Casamento, PeloTipoLivroE };

// The points in which the four forms differ.
struct TFormAverbacao {
    QString Classe;               // "TFrmAverbaNascimento"
    QString NomeObjeto;           // "FrmAverbaNascimento": the rights catalogue's name
    QString Titulo;               // caption and rights group
    QString TituloFaixa;          // the title band
    const char* NomeExcluir;      // the delete item's object name
    QString RotuloMemo;
    TMotivosAverbacao Motivos;
    bool RegraPaginaExcluir;      // the delete item follows the page
    bool ExcluirSoNaConsulta;     // the delete refuses outside browse mode
    bool RecusaSuporteExcluir;    // the delete refuses the support user
    QString LegendaImprimir;      // the listing action's caption (empty: the base's)
    QString DicaImprimir;         // its hint (empty: the base's)
    bool SemSelecaoSigExEmCaixa;  // no row: a message box instead of the message routine
    bool SigExRecusaAnotacao;
    QString ConsultaSigEx;        // the entry's book, page, term and names, the key after it
    QStringList NomesSigEx;       // the name columns of that query
    QString LivroSigEx;           // the book kind; empty: the marriage's book format
    TTabelaRelacionamento TabelaAto;
    // The standard texts (no module: no button).
    QString ModuloTexto, CampoTexto;
    QString TabelaSIRC, TextoTipoSIRC;
    // The form's audit row.
    QString TabelaAuditoria, ApelidoAuditoria, FormularioAuditoria;
    // The lines of "NOVO" beyond key, date and name: 1 the marriage's book
    // format before the name, 2 the Livro E kind after it.
    int LinhasExtras;
};

class TFrmAverbacao : public TFrmCadastro {
    Q_OBJECT
public:
    ~TFrmAverbacao() override;

    // The first entry of the motive combos: no motive chosen.
    static inline const QString MOTIVO_NAO_ESCOLHIDO = QStringLiteral("#@$");
    // The opener's icon and place.
    static constexpr int ICONE = 31;
    static constexpr int TOPO = 80, ESQUERDA = 10;

    const TFormAverbacao& Descricao() const { return m_Form; }

    // What the opener handed over.
    int gv_Chave = 0;
    TDateTime gv_Data_Registro;
    QString gv_Nome;
    QString gv_FormatoLivro;   // marriage
    QString gv_TipoRegLivroE;  // Livro E: "LIVRO E", "NASCIMENTO", "CASAMENTO" or "OBITO"

    // Search page.
    QWidget* PnlAverbacao;
    QLabel* LblTextoAverbacao;
    QPlainTextEdit* DBMmAverbacao;
    QPushButton* BtnSIG_EX;
    // Data page.
    TQZ_ComboSelecao* QZ_ComboSelecao_TipoAverbacao;
    TQZ_ComboSelecao* QZ_ComboSelecao_Motivo;
    TQZ_DateEdit* QZ_DateEdit_DataMotivo;
    TQZ_DateEdit* QZ_DateEdit_Averbacao;
    QGroupBox* GrpBxProcessoJudicial;
    TQZ_MaskEdit* QZ_MaskEdit_ProcessoJudicial;
    TQZ_DateEdit* QZ_DateEdit_DataSentenca;
    QLabel* LblAverbacao;
    QPlainTextEdit* mmAverbacao;
    QPushButton* BtnTextoPadronizado;
    TQZ_CheckBox* QZ_CheckBox_ImprimirNaCertidao;
    QGroupBox* GrpBxMatriculaReferenciada;
    TQZ_MaskEdit* QZ_MaskEdit_MatriculaReferenciada;
    // The control menu's items.
    QAction* ActnExcluirAverbacao;
    QAction* ControledeenvioaoSIRC1;
    TUCControls* UCControls;

    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    void CarregaVariaveisSQL() override;
    void Controller_Para_Tela() override;
    void Tela_Para_Controller() override;
    bool CarregaConsultaDoRegistro(TOperacao p_OperacaoAoGravar) override;
    void ExibePagina(TPaginaExibir p_Pagina, QWidget* p_TabSheet) override;
    QString RetornaChaveParaAuditoria() override;

    void ImprimirAverbacaoExecute();
    void BtnSIG_EXClick();
    void BtnTextoPadronizadoClick();
    void QZ_ComboSelecao_TipoAverbacaoPropertiesChange();
    void ExcluirAverbacaoClick();
    void ControledeenvioaoSIRC1Click();

    // The form's own audit row, as the statements of a script.
    bool ScriptAuditoriaForm(const QString& p_Operacao, const QString& p_Informacao, QString& p_Script) const;

protected:
    TFrmAverbacao(const TFormAverbacao& p_Form, TClasseAverbacao p_Classe, QWidget* p_Pai);

private:
    // The grid's current row.
    bool LinhaAtual();
    QString ValorLinha(const QString& p_Coluna);
    int NumeroLinha();
    // The motive tables of the annotation kind ("V" or "N"); false when the
    // entry has none.
    bool CarregaMotivos(const QString& p_Tipo);
    bool TemMotivos() const;
    void LeLinhasNovo();
    void MostraTextoDaLinha();

    const TFormAverbacao& m_Form;
    TClasseAverbacao m_Classe;
    int m_Observador = -1;
    QMap<QAction*, bool> m_DireitosExcluir;
};
