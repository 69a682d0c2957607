#pragma once
// The actions the forms of the three record kinds (birth, death, marriage)
// run alike on the search grid's current row, each taking the kind's values:
// the print's guard and the seal of the act a print recorded, the actions
// that follow the page and the user's rights, the SIRC send stamp, whose
// dialog writes the stamp and this form's audit row in one script, and the
// scanning and viewing of the record's documents.
#include "acts/comum/GrupoAtos.h"
#include "acts/movimento/TiposMovimento.h"
#include "core/base/DataHora.h"
#include "entries/comum/EspecieRegistro.h"
#include "shell/atos/TipoDeDados.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QAbstractButton;
class QAction;
class QMenu;
class QObject;
class QPushButton;
class QToolButton;
class QWidget;
class TDataSetMemoria;
class TFrmCadastro;
class TModel;
class TFrmSituacaoRegistro;
class TFrmSelExtraiCertidao;
class TfrmProcessando;

// The buttons, the signer dialog and the progress window of a print come
// back on every way out: the dialog is freed, the keystrokes typed meanwhile
// are dropped, the button panel is enabled again and the progress closed.
class TRestauraImpressao {
public:
    explicit TRestauraImpressao(QWidget* p_Painel);
    ~TRestauraImpressao();
    TRestauraImpressao(const TRestauraImpressao&) = delete;
    TRestauraImpressao& operator=(const TRestauraImpressao&) = delete;

    // The signer dialog of an entry's document, free of charge when
    // p_Gratuito is "S", the clerk choosing only when p_PermiteGratuito.
    TFrmSelExtraiCertidao& AbreDialogo(QWidget* p_Pai, const QString& p_Gratuito, bool p_PermiteGratuito);

    std::unique_ptr<TFrmSelExtraiCertidao> Dialogo;
    std::unique_ptr<TfrmProcessando> Progresso;

private:
    QWidget* m_Painel;
};

// The buttons below a record form's search grid: the second copy with its
// drop-down of copy kinds, the annotation, the certificate, the term and the
// two document-management buttons, in this order.
struct TBotoesConsulta {
    QWidget* Painel = nullptr;
    QMenu* Menu2Via = nullptr;
    QToolButton* Gerar2ViaCertidao = nullptr;
    QPushButton* Averbacao = nullptr;
    QPushButton* GerarCertidao = nullptr;
    QPushButton* GerarTermo = nullptr;
    QPushButton* GED_Digitalizar = nullptr;
    QPushButton* GED_Visualizar = nullptr;
};

namespace AcoesRegistroCivil {

// The panel of buttons put below the form's search grid. p_Acoes2Via are the
// items of the second copy's drop-down, the first one the button's own; the
// second copy, annotation, certificate and term buttons run and follow their
// actions; the document-management buttons run p_Digitaliza and p_Visualiza.
TBotoesConsulta MontaBotoesConsulta(TFrmCadastro& p_Form, const QList<QAction*>& p_Acoes2Via, QAction* p_Averbacao,
                                    QAction* p_Certidao, QAction* p_Termo, std::function<void()> p_Digitaliza,
                                    std::function<void()> p_Visualiza);
// The grid menu's registry-number items, put in the form's copy menu: the
// copy with and without spaces, and the registry number's generation.
struct TAcoesMatricula {
    QAction* ComEspacos = nullptr;
    QAction* SemEspacos = nullptr;
    QAction* Gerar = nullptr;
};
TAcoesMatricula MontaMenuMatricula(TFrmCadastro& p_Form);
// p_Faz run so that an error is told, never lost.
std::function<void()> Guardada(std::function<void()> p_Faz);
// The action or button runs p_Faz through one guard of its own.
void Liga(QObject* p_Dono, QAction* p_Acao, std::function<void()> p_Faz);
void Liga(QObject* p_Dono, QAbstractButton* p_Botao, std::function<void()> p_Faz);
// The button is enabled exactly while the action is.
void SegueAcao(QAction* p_Acao, QAbstractButton* p_Botao);

// The grid row's registry number on the clipboard, in groups or as stored.
void CopiaMatricula(const QString& p_Matricula, bool p_ComEspacos);
// The grid row shows a value the database already holds (local data only).
void MostraNaGrade(TDataSetMemoria& p_Ds, const QString& p_Coluna, const QString& p_Valor);
// After the situation dialog: the grid row takes the situation it saved,
// only when it differs from the row's; the database was written by the
// dialog. A dialog that could not load the entry leaves the row as it was.
void MostraSituacaoNaGrade(TDataSetMemoria& p_Ds, const TFrmSituacaoRegistro& p_Dialogo);

// The main window's action of that name, when the program's main window is up.
QAction* AcaoJanelaPrincipal(const QString& p_Nome);

// The act of one copy of an entry, chosen by the clerk in the act dialog of
// the group (opening free when p_Gratuito is "S", with the recording preset
// when p_PreSelecionado): dated the server's date, booked at the book
// designation of p_TipoLivro ("OBITO") and the page padded to three digits
// followed by the side, one secondary act with the entry's name as its party,
// tied to the entry. The movement the act choice answered (0 or less: none);
// p_TipoValor comes back as the dialog left it.
int GeraAtoCopia(TGrupoAtos p_Grupo, const QString& p_TipoLivro, const QString& p_Livro, const QString& p_Folha,
                 const QString& p_Lado, int p_Termo, const QString& p_Gratuito, TTipoValorAto& p_TipoValor,
                 const QString& p_Matricula, const QString& p_Nome, TTabelaRelacionamento p_Tabela, int p_Chave,
                 bool p_PreSelecionado);
// The same with every party of the entry.
int GeraAtoCopia(TGrupoAtos p_Grupo, const QString& p_TipoLivro, const QString& p_Livro, const QString& p_Folha,
                 const QString& p_Lado, int p_Termo, const QString& p_Gratuito, TTipoValorAto& p_TipoValor,
                 const QString& p_Matricula, const QStringList& p_Partes, TTabelaRelacionamento p_Tabela, int p_Chave,
                 bool p_PreSelecionado);
// Whether the template a paid document prints from (its "_GRAT" name falling
// back to the plain one) is in the templates folder and opens as a Word
// document; otherwise the clerk is told which file is missing. Asked before
// the act and its seal are taken, so that a document that cannot be printed
// charges nothing.
bool ModeloDeImpressaoPronto(const QString& p_Modelo);
// What the clerk reads before a copy for the CRC site is made.
void AvisaCertidaoCRC();

// Whether the movement the act choice answered is an act recorded for the
// entry whose key p_Chave is in ATOS_MOV_REG's column p_ColunaRegistro
// ("CODOBITO"). 1 is also the answer "no act recorded": it is this entry's
// act only when linked to it.
bool AtoDoRegistro(int p_Movimento, const QString& p_ColunaRegistro, int p_Chave);
// The seal of that act; empty when there is none or it took none.
QString SeloDoAtoDoRegistro(int p_Movimento, const QString& p_ColunaRegistro, int p_Chave);
// The seal of an entry's own registration act (its ID_MOVIMENTO), empty when
// it has none.
QString SeloDoMovimento(int p_Movimento);

// The actions of an entry that only one page offers: enabled while
// p_Habilita, and never when the user's rights refused them. The rights are
// read from the actions the first time the created form calls this.
void HabilitaAcoesPagina(QMap<QAction*, bool>& p_Direitos, bool p_Criado, const QList<QAction*>& p_Acoes,
                         bool p_Habilita);

// "Gerar Matrícula" changes the entry: its items take the form's Alterar
// right (p_PodeAlterar), whatever page enables them; run after every page
// enabling.
void SegueDireitoAlterar(const QList<QAction*>& p_Itens, bool p_PodeAlterar);
// "Gerar Matrícula" on the grid's current row: refused without the form's
// Alterar right and without a row; otherwise the number p_Monta builds from
// the row replaces the MATRICULA of the entry p_Carrega loads (with its key
// and MATRICULA), together with the audit row of the change (p_Classe the
// form's class) in one transaction, and the grid row shows it. True when
// the number was stored.
bool GeraMatriculaNaGrade(TFrmCadastro& p_Form, bool p_PodeAlterar, const QString& p_Classe,
                          const std::function<std::unique_ptr<TModel>()>& p_Carrega,
                          const std::function<QString()>& p_Monta);

// What the audit row and the grid tell of a stamp.
QString DescricaoSIRC(bool p_NaoEnviado, TDateTime p_DataEnvio, bool p_Atualizado, bool p_MostraAlterado);
// The audit row of a stamp as statements of a script; empty for the users
// that get no audit rows (ids of 999999998 and above).
QString AuditoriaSIRC(const TEspecieRegistro& p_Especie, int p_Chave, const QString& p_Descricao);

// What the stamp dialog is opened on: a record, or one annotation of it.
struct TAlvoSIRC {
    QString Tabela;          // "NASCIMENTO", "AVERBANASC"
    int Chave = 0;
    int ChaveAverba = 0;     // the annotation's number (annotation tables only)
    QString TextoTipo;
    QString Nome;
    bool MostraAlterado = true;  // ALTERADO_SIRC shown in the dialog and kept in the grid
    // A kind of entry SIRC never receives: told after the row test.
    QString RecusaTipo;
    // The audit row of the stamp confirmed (its description given), written
    // with the stamp; empty for the users that get no audit rows.
    std::function<QString(const QString& p_Descricao)> Auditoria;
};

// "Controle de envio ao SIRC" on the grid's current row: refused while
// inserting or altering, without a row, for a kind SIRC never receives and
// for the support user; otherwise the stamp dialog, and after its OK the
// grid row shows the stamp stored. True when a stamp was stored.
bool ControleEnvioSIRC(TFrmCadastro& p_Form, const TAlvoSIRC& p_Alvo);
// The same on the entry of the grid's row, with the record form's audit row;
// p_RecusaTipo refuses a row of a kind SIRC never receives.
bool ControleEnvioSIRC(TFrmCadastro& p_Form, const TEspecieRegistro& p_Especie, const QString& p_RecusaTipo = {});

// The document-management texts of a numbered entry.
// "Livro: 3 Folha: 21F Termo: 412"
QString TituloLivroFolhaTermoGED(const QString& p_Livro, const QString& p_Folha, const QString& p_Lado,
                                 const QString& p_Termo);
// "Registro: Lv 3Fl 21Termo 412"
QString TituloRegistroGED(const QString& p_Livro, const QString& p_Folha, const QString& p_Termo);
// p_Prefixo + book + "_F" + page + trimmed side + "_T" + term: "L3_F21F_T412"
QString SugestaoArquivoGED(const QString& p_Prefixo, const QString& p_Livro, const QString& p_Folha,
                           const QString& p_Lado, const QString& p_Termo);

// The scanning form of the record (key 0: none chosen), as the logged user,
// not starting in the scan screen; and its viewer.
int DigitalizaRegistroGED(int p_Grupo, int p_Chave, const QString& p_Titulo1, const QString& p_Titulo2,
                          const QString& p_SugestaoNome);
void VisualizaRegistroGED(int p_Grupo, int p_Chave, const QString& p_Titulo1, const QString& p_Titulo2);

}  // namespace AcoesRegistroCivil
