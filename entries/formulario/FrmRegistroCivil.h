#pragma once
// The base of the register forms of the entries (birth, death): the search
// grid's current row, the actions every entry offers on it (the registry
// number and its copies, the annotation, the situation, the CRC copy, the
// acts performed, the SIRC stamp and document management), the buttons
// below the grid, the grid reloaded by the saved key with cancelled entries
// in red, and the numbering another workstation took during a save. A kind
// gives its description and its screen, and overrides the hooks that truly
// differ.
#include "acts/movimento/Atos_movimentoCTR.h"
#include "entries/formulario/AcoesRegistroCivil.h"
#include "entries/comum/EspecieRegistro.h"
#include "entries/comum/FormRegistroCivil.h"
#include "shell/cadastro/FrmCadastro.h"

#include <QMap>

#include <memory>

class QAction;
class QMenu;
class QPushButton;
class QToolButton;
class TFrmSituacaoRegistro;

class TFrmRegistroCivil : public TFrmCadastro {
    Q_OBJECT
public:
    ~TFrmRegistroCivil() override;

    // The form's kind (of a table with two book kinds, the first one's).
    const TEspecieRegistro& Especie() const { return m_Especie; }

    // The buttons below the search grid.
    QWidget* PnlBotoesConsulta = nullptr;
    QMenu* PopupMenu2Via = nullptr;
    QToolButton* BtnGerar2ViaCertidao = nullptr;
    QPushButton* BtnAverbacao = nullptr;
    QPushButton* BtnGerarCertidao = nullptr;
    QPushButton* BtnGerarTermo = nullptr;
    QPushButton* Btn_GED_Digitalizar = nullptr;
    QPushButton* Btn_GED_Visualizar = nullptr;
    // The actions every entry offers; the kind puts them in its menus.
    QAction* ActnSituacaoRegistro = nullptr;
    QAction* ActnGerarMatricula = nullptr;
    QAction* ActnGerarTermo = nullptr;
    QAction* ActnGerarCertidao = nullptr;
    QAction* Actn2ViaCertidao = nullptr;
    QAction* Actn2ViaCertidaoCRC = nullptr;
    QAction* ActnCertidaoInteiroTeor = nullptr;
    QAction* ActnAverbacao = nullptr;
    QAction* ActnVerAtosPraticados = nullptr;
    QAction* ActnControleSIRC = nullptr;
    QAction* MnCopiarMatriculaComEspacos = nullptr;
    QAction* MnCopiarMatriculaSemEspacos = nullptr;
    QAction* MnGerarMatricula = nullptr;
    // "Numeração Manual", made by the kind: ticked, the numbering is typed.
    QAction* ActnNumeracaoManual = nullptr;

    // The handlers of those actions, on the grid's current row.
    void GerarMatriculaClick();
    void CopiarMatriculaClick(bool p_ComEspacos);
    void ActnAverbacaoExecute();
    void ActnSituacaoRegistroExecute();
    void Actn2ViaCertidaoCRCExecute();
    void ActnVerAtosPraticadosExecute();
    void ControleEnvioSIRCClick();
    void Btn_GED_DigitalizarClick();
    void Btn_GED_VisualizarClick();

    bool CarregaConsultaDoRegistro(TOperacao p_OperacaoAoGravar) override;
    // Cancelled entries are listed in red.
    void CDSConsultaAfterOpen(TDataSetMemoria& DataSet) override;
    // An insertion refused for a numbering another workstation took shows
    // the next one. The seal stock's lock a new entry's act took is given
    // back on every way out of the save.
    void ActnGravarExecute(QObject* Sender) override;
    // The entry's registry number joins its row, and a new entry's act and
    // seal join the same script: the registration commits whole or not at all.
    bool GeraScriptPrincipal(TModel* pObjeto, TModel* p_CopiaObjeto) override;

protected:
    TFrmRegistroCivil(const TEspecieRegistro& p_Especie, QWidget* p_Pai);

    // The grid's current row.
    bool LinhaAtual();
    QString ValorGrade(const QString& p_Coluna);
    int InteiroGrade(const QString& p_Coluna);
    TDateTime DataGrade(const QString& p_Coluna);
    QString ValorGrade(const char* p_Coluna) { return ValorGrade(QString::fromLatin1(p_Coluna)); }
    int InteiroGrade(const char* p_Coluna) { return InteiroGrade(QString::fromLatin1(p_Coluna)); }
    TDateTime DataGrade(const char* p_Coluna) { return DataGrade(QString::fromLatin1(p_Coluna)); }
    // On the search page with a row; otherwise the clerk is told (p_SemLinha without a row).
    bool LinhaDaConsulta(const QString& p_SemLinha);
    // The row's key (0 without a row).
    int CodigoGrade() const;
    bool Editando() const { return go_Operacao == opInclusao || go_Operacao == opEdicao; }

    // An action of the form, by its object name.
    QAction* NovaAcao(const char* p_Nome, const QString& p_Texto);
    // Makes the actions above (the SIRC stamp's of that object name) and wires them; then the buttons, with the
    // second copy's items (the first one the button's own).
    void CriaAcoesRegistro(const char* p_NomeAcaoSIRC);
    void MontaBotoesRegistro(const QList<QAction*>& p_Acoes2Via);
    // The row's actions follow the page, the user's rights and the right to
    // annotate; p_Outras are the kind's own row actions.
    void EstadoAcoesRegistro(bool p_Consulta, const QList<QAction*>& p_Outras = {});
    QMap<QAction*, bool> m_DireitosAcoes;

    // The hooks of the kind.
    // The description of the row's entry (a table of two book kinds).
    virtual const TEspecieRegistro& EspecieDaLinha();
    // The key of the entry the form's object holds.
    virtual int ChaveDoObjeto() const = 0;
    // Whether the row's entry may take that operation; the refusal is told.
    virtual bool PodeOperarLinha(const QString& p_Operacao);
    // The CRC copy's releases of the row, before its act.
    virtual bool LiberaCopiaCRC() = 0;
    virtual void GeraArquivoCRC(int p_Chave) = 0;
    // The situation dialog of the kind on that entry; none for a kind without situations.
    virtual std::unique_ptr<TFrmSituacaoRegistro> NovaSituacao(int p_Chave) = 0;
    // The entry of that key with only its key and registry number, for the
    // audit row of "Gerar Matrícula".
    virtual std::unique_ptr<TModel> CarregaMatricula(int p_Chave) const = 0;
    virtual void VerAtosPraticados(int p_Chave, const QString& p_Nome) = 0;
    // Whether the user may annotate: the main window's action of the kind.
    virtual bool AverbacaoPermitida();
    // The annotation's words: its operation in the refusal, and the notice
    // without a row.
    virtual QString OperacaoAverbacao() const;
    virtual QString SemLinhaAverbacao() const;
    // The locality of the row's entry, as its registry number is built.
    virtual int LocalidadeDaLinha();
    // The parties of the acts of the row's entry.
    virtual QStringList PartesDaLinha();
    // Opens the annotation form on the row's entry.
    virtual void AbreAverbacaoDaLinha();
    // The refusal of the SIRC stamp for the row's kind; empty when it goes to SIRC.
    virtual QString RecusaSIRCDaLinha();
    // The act of a copy of the row's entry; the movement answered.
    int AtoCopia(const QString& p_Gratuito, TTipoValorAto& p_TipoValor, bool p_PreSelecionado);

    // The numbering a save found taken: the book and term typed, the book
    // kind the screen holds, the object's locality, and the screen (and,
    // where the kind keeps it, the object) showing the next one.
    virtual void NumeracaoDaTela(int& p_Livro, int& p_Termo) const = 0;
    virtual const TEspecieRegistro& EspecieDaTela() const;
    virtual int LocalidadeDoObjeto() const = 0;
    virtual void MostraNumeracaoTomada(int p_Livro, int p_Folha, const QString& p_FrenteVerso, int p_Termo) = 0;
    void TrataNumeracaoTomada();

    // The registration the form's object holds: its kind, its numbering and
    // the party its act names; and the object's registry number set.
    struct TRegistroDoObjeto {
        const TEspecieRegistro* Especie = nullptr;
        FormRegistroCivil::TNumeracaoRegistro Numeracao;
        QString Nome;
        // A kind whose act is chosen or charged gives it here.
        FormRegistroCivil::TAtoDaRegistracao Ato{};
        // The clerk chose to record no act ("Somente consulta").
        bool SemAto = false;
    };
    virtual TRegistroDoObjeto RegistroDoObjeto() const = 0;
    virtual void DefineMatriculaDoObjeto(const QString& p_Matricula) = 0;
    // After the commit: the seal stock's lock given back and, after an
    // insertion, the clerk told the seal the act took.
    void RegistroGravado(TOperacao p_OperacaoAoGravar);

private:
    const TEspecieRegistro& m_Especie;
    std::unique_ptr<TAtos_movimentoCTR::TTravaSelo> m_TravaSelo;
    QString m_SeloDoAto;
};
