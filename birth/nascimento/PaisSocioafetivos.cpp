/*
 * Keeps the socio-affective father and mother of the birth form: for each an object being edited,
 * a copy of its state at loading, and two removal flags. Carrega sets all of this up; the dialog
 * then edits the object, and a change in the name field updates the buttons. At saving,
 * ParaEntrada hands the named parents to the entry, GeraScriptExclusao deletes the removed ones
 * and GeraLogAuditoria compares objects with copies. Lado picks the father's or the mother's set,
 * so both share the same code.
 */
#include "birth/nascimento/PaisSocioafetivos.h"

#include "birth/nascimento/FrmNascSocioafetivo.h"
#include "birth/nascimento/NascimentoCTR.h"
#include "core/base/Texto.h"
#include "core/data/RelogioPrograma.h"
#include "core/state/InfoConexao.h"
#include "core/state/UsuarioLogado.h"
#include "core/system/Mensagem.h"
#include "core/widgets/JanelaModal.h"
#include "shell/controls/QZ_TextEdit.h"
#include "users/audit/Uc_auditoriaCTR.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// GeraLogAuditoria writes nothing for a user id equal to or above this limit: 999999997 is still
// recorded, 999999998 is not.
constexpr int ID_USUARIOS_INTERNOS = 999999998;
// Audit rows are filed under the birth form, whose page this object serves, and not under this
// class.
const QString CLASSE_FORMULARIO = QStringLiteral("TFrmRegistroNascimento");
const QString APELIDO_AUDITORIA = QStringLiteral("SOCIOAFETIVO");
const QString CRLF = QStringLiteral("\r\n");

}  // namespace

// The widgets, texts, objects and flags of one of the two parents.
struct TPaisSocioafetivos::TLado {
    // These are references to the owner's members, so assigning through a TLado changes the form's
    // state, even when the TLado itself is const. The struct is a short-lived view and must not
    // outlive its owner.
    std::unique_ptr<TNasc_SocioAfetivoCTR>& objeto;
    std::unique_ptr<TNasc_SocioAfetivoCTR>& copia;
    // The two flags differ. A parent entered and removed within the same edit sets removido but
    // not excluiu, because excluiu also needs a parent in the loaded copy; the audit reads
    // excluiu, the deletion script reads removido.
    bool& excluiu;
    bool& removido;
    TQZ_TextEdit* nome;
    QPushButton* cadastrar;
    QPushButton* excluir;
    QString legendaCadastrar;
    QString legendaAlterar;
    QString perguntaExcluir;
    QString titulo;
    QString grupo;
};

// Any value other than "F" gives the father's side. The lists are filled by position, so their
// order must match the fields of TLado, where several neighbours share a type.
TPaisSocioafetivos::TLado TPaisSocioafetivos::Lado(const QString& p_Sexo)
{
    if (p_Sexo == QLatin1String("F"))
        return {gvo_MaeSocioAfetivo,
                gvo_CopiaMaeSocioAfet,
                gv_ExcluiuMaeSocioAfet,
                m_RemovidoMae,
                QZ_TextEdit_MaeSocioafetiva,
                BtnCadastrarMaeSocioafetiva,
                BtnExcluirMaeSocioafetiva,
                QStringLiteral(" Cadastrar Mãe Socioafetiva"),
                QStringLiteral(" Alterar Mãe Socioafetiva"),
                QStringLiteral("Excluir Mãe Socioafetiva.\r\nConfirma?"),
                QStringLiteral("Maternidade Socioafetiva"),
                QStringLiteral("DADOS DA MÃE SOCIOAFETIVA")};
    return {gvo_PaiSocioAfetivo,
            gvo_CopiaPaiSocioAfet,
            gv_ExcluiuPaiSocioAfet,
            m_RemovidoPai,
            QZ_TextEdit_PaiSocioafetivo,
            BtnCadastrarPaiSocioafetivo,
            BtnExcluirPaiSocioafetivo,
            QStringLiteral(" Cadastrar Pai Socioafetivo"),
            QStringLiteral(" Alterar Pai Socioafetivo"),
            QStringLiteral("Excluir Pai Socioafetivo.\r\nConfirma?"),
            QStringLiteral("Paternidade Socioafetiva"),
            QStringLiteral("DADOS DO PAI SOCIOAFETIVO")};
}

TPaisSocioafetivos::TPaisSocioafetivos(QWidget& p_Pagina)
    : QObject(&p_Pagina)
{
    setObjectName(QStringLiteral("PaisSocioafetivos"));
    // The field is a child of the page, so Qt frees it with the page and no pointer here has to be
    // deleted.
    auto nome = [&](const char* p_Nome, const QString& p_Legenda) {
        auto* e = new TQZ_TextEdit(&p_Pagina);
        e->setObjectName(QString::fromLatin1(p_Nome));
        e->QZ_Label()->setText(p_Legenda);
        e->DefineCharCase(ecUpperCase);
        e->setMaxLength(60);
        // The name comes from the dialog; the field only shows it.
        e->setReadOnly(true);
        return e;
    };
    auto botao = [&](const char* p_Nome, const QString& p_Legenda) {
        auto* b = new QPushButton(p_Legenda, &p_Pagina);
        b->setObjectName(QString::fromLatin1(p_Nome));
        // Without this, Enter pressed in a surrounding dialog could trigger the button.
        b->setAutoDefault(false);
        return b;
    };
    QZ_TextEdit_PaiSocioafetivo = nome("QZ_TextEdit_PaiSocioafetivo", QStringLiteral(" Pai Socioafetivo"));
    BtnCadastrarPaiSocioafetivo = botao("BtnCadastrarPaiSocioafetivo", QStringLiteral(" Cadastrar Pai Socioafetivo"));
    BtnExcluirPaiSocioafetivo = botao("BtnExcluirPaiSocioafetivo", QStringLiteral("Excluir"));
    QZ_TextEdit_MaeSocioafetiva = nome("QZ_TextEdit_MaeSocioafetiva", QStringLiteral(" Mãe Socioafetiva"));
    BtnCadastrarMaeSocioafetiva =
        botao("BtnCadastrarMaeSocioafetiva", QStringLiteral(" Cadastrar Mãe Socioafetiva"));
    BtnExcluirMaeSocioafetiva = botao("BtnExcluirMaeSocioafetiva", QStringLiteral("Excluir"));
    // Both captions of either button fit whole.
    for (QPushButton* b : {BtnCadastrarPaiSocioafetivo, BtnCadastrarMaeSocioafetiva})
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QStringLiteral(" Cadastrar Mãe Socioafetiva")) + 32);
    BtnExcluirPaiSocioafetivo->setVisible(false);
    BtnExcluirMaeSocioafetiva->setVisible(false);

    auto* grade = new QGridLayout(&p_Pagina);
    grade->addWidget(QZ_TextEdit_PaiSocioafetivo, 0, 0);
    grade->addWidget(BtnCadastrarPaiSocioafetivo, 0, 1);
    grade->addWidget(BtnExcluirPaiSocioafetivo, 0, 2);
    grade->addWidget(QZ_TextEdit_MaeSocioafetiva, 1, 0);
    grade->addWidget(BtnCadastrarMaeSocioafetiva, 1, 1);
    grade->addWidget(BtnExcluirMaeSocioafetiva, 1, 2);
    grade->setColumnStretch(0, 1);
    // The empty third row takes the spare height, which keeps both parents at the top of the page.
    grade->setRowStretch(2, 1);

    for (const QString& sexo : {QStringLiteral("M"), QStringLiteral("F")}) {
        const TLado l = Lado(sexo);
        // textChanged also fires when the program sets the text, which is the only way this
        // read-only field changes. The lambdas keep the sex and not the TLado, which ends with
        // this pass of the loop.
        connect(l.nome, &QLineEdit::textChanged, this, [this, sexo] { NomeSocioafetivoChange(sexo); });
        connect(l.cadastrar, &QPushButton::clicked, this, [this, sexo] { AbreCadastroSocioafetivo(sexo); });
        connect(l.excluir, &QPushButton::clicked, this, [this, sexo] { BtnExcluirSocioafetivoClick(sexo); });
    }
    // Gives both sides an object before the first load: Carrega with Mantem creates none and still
    // sets SEXO through these pointers. The copies stay null until Prepara runs.
    gvo_PaiSocioAfetivo = std::make_unique<TNasc_SocioAfetivoCTR>();
    gvo_MaeSocioAfetivo = std::make_unique<TNasc_SocioAfetivoCTR>();
    gvo_PaiSocioAfetivo->SEXO = QStringLiteral("M");
    gvo_MaeSocioAfetivo->SEXO = QStringLiteral("F");
}

TPaisSocioafetivos::~TPaisSocioafetivos() = default;

// A missing object and an object without a name both count as no parent. Saving and auditing rely
// on this test, so clearing NOME is enough to take a parent out.
bool TPaisSocioafetivos::Presente(const TNasc_SocioAfetivoCTR* p_Pai)
{
    return p_Pai && !Apara(p_Pai->NOME).isEmpty();
}

void TPaisSocioafetivos::AbreCadastroSocioafetivo(const QString& p_Sexo)
{
    const TLado l = Lado(p_Sexo);
    if (!l.objeto)
        return;
    TFrmNascSocioafetivo janela(l.nome->window());
    janela.setWindowTitle(l.titulo);
    janela.GrpBxDados->setTitle(l.grupo);
    // The dialog edits the form's own object through a plain pointer, and ownership stays here. It
    // has to be set before Controler_Para_Tela, which works on it.
    janela.gvo_SocioAfetivo = l.objeto.get();
    janela.Controler_Para_Tela();
    ExibeModal(janela);
    // The name is read back however the dialog was closed, so the field always shows what the
    // object holds. A changed text then updates the buttons through the signal.
    l.nome->setText(l.objeto->NOME);
}

void TPaisSocioafetivos::NomeSocioafetivoChange(const QString& p_Sexo)
{
    const TLado l = Lado(p_Sexo);
    const bool tem = !l.nome->text().isEmpty();
    l.cadastrar->setText(tem ? l.legendaAlterar : l.legendaCadastrar);
    l.excluir->setVisible(tem);
    l.excluir->setEnabled(tem);
}

void TPaisSocioafetivos::BtnExcluirSocioafetivoClick(const QString& p_Sexo)
{
    const TLado l = Lado(p_Sexo);
    if (ExibeMensagem(0, l.perguntaExcluir, MSG_PERGUNTA | MSG_SIM_NAO) != RESP_SIM)
        return;
    l.cadastrar->setEnabled(false);
    l.excluir->setEnabled(false);
    // Clearing the text fires NomeSocioafetivoChange, which hides the delete button. The object
    // keeps its key, since GeraScriptExclusao still needs it to find the row.
    l.nome->clear();
    if (l.objeto)
        l.objeto->NOME.clear();
    // Only a parent that existed at loading is reported as removed; one typed in this edit leaves
    // no trace in the audit.
    l.excluiu = Presente(l.copia.get());
    // Stays until the next load: a removed parent is not entered again in this edit.
    l.removido = true;
}

void TPaisSocioafetivos::Prepara(std::unique_ptr<TNasc_SocioAfetivoCTR>& p_Objeto,
                                 std::unique_ptr<TNasc_SocioAfetivoCTR>& p_Copia, int p_Codigo, bool p_Carrega)
{
    if (p_Carrega) {
        p_Objeto = TNasc_SocioAfetivoCTR::CarregaObjeto(QString::number(p_Codigo));
        // A key of -1 marks a parent that is not stored yet. ParaEntrada then draws a new key, and
        // the audit reads the same mark in the copy as an inclusion.
        if (p_Codigo == 0)
            p_Objeto->CODNASCSOCIOAF = -1;
    } else {
        p_Objeto = TNasc_SocioAfetivoCTR::NovoRegistro();
        p_Objeto->CODNASCSOCIOAF = -1;
    }
    // The copy is made last so that it carries the -1 as well. It stays untouched during the edit
    // and is the "before" side of the audit.
    TModel::CopyObject(*p_Objeto, p_Copia);
}

void TPaisSocioafetivos::Carrega(TCargaSocioafetivo p_Carga, int p_CodNascimento)
{
    // Runs for all three kinds of load, so Mantem, too, enables the buttons again and forgets
    // earlier removals while keeping objects, copies and names.
    for (const QString& sexo : {QStringLiteral("M"), QStringLiteral("F")}) {
        const TLado l = Lado(sexo);
        l.cadastrar->setEnabled(true);
        l.excluiu = false;
        l.removido = false;
    }
    switch (p_Carga) {
    case TCargaSocioafetivo::Alteracao: {
        QString pai, mae;
        int codPai = 0, codMae = 0;
        TNascimentoCTR::RetornaPaisSocioAfetivos(p_CodNascimento, pai, mae, codPai, codMae);
        Prepara(gvo_PaiSocioAfetivo, gvo_CopiaPaiSocioAfet, codPai, true);
        Prepara(gvo_MaeSocioAfetivo, gvo_CopiaMaeSocioAfet, codMae, true);
        QZ_TextEdit_PaiSocioafetivo->setText(pai);
        QZ_TextEdit_MaeSocioafetiva->setText(mae);
        break;
    }
    case TCargaSocioafetivo::Inclusao:
        Prepara(gvo_PaiSocioAfetivo, gvo_CopiaPaiSocioAfet, 0, false);
        Prepara(gvo_MaeSocioAfetivo, gvo_CopiaMaeSocioAfet, 0, false);
        QZ_TextEdit_PaiSocioafetivo->clear();
        QZ_TextEdit_MaeSocioafetiva->clear();
        break;
    case TCargaSocioafetivo::Mantem:
        break;
    }
    // Prepara has replaced the objects, so the sex set in the constructor is gone.
    // RetornaPaisSocioAfetivos tells father from mother by this letter.
    gvo_PaiSocioAfetivo->SEXO = QStringLiteral("M");
    gvo_MaeSocioAfetivo->SEXO = QStringLiteral("F");
    // The captions follow the names even when they did not change.
    NomeSocioafetivoChange(QStringLiteral("M"));
    NomeSocioafetivoChange(QStringLiteral("F"));
}

void TPaisSocioafetivos::ParaEntrada(TNascimentoCTR& p_Entrada)
{
    // Without emptying first, a repeated save would add the same parents again.
    p_Entrada.EsvaziaPaisSocioafetivos();
    for (TNasc_SocioAfetivoCTR* p : {gvo_PaiSocioAfetivo.get(), gvo_MaeSocioAfetivo.get()}) {
        p->CODNASCIMENTO = p_Entrada.CODNASCIMENTO;
        if (!Presente(p))
            continue;
        // A stored parent keeps its key. A new one goes from -1 to, say, 512, and a second attempt
        // finds 512 and draws no other.
        if (p->CODNASCSOCIOAF < 1)
            p->CODNASCSOCIOAF = int(TModel::RetornaGenerator(*p, 1));
        p_Entrada.AdicionaPaiSocioafetivo(*p);
    }
}

bool TPaisSocioafetivos::GeraScriptExclusao(int p_CodNascimento)
{
    for (const QString& sexo : {QStringLiteral("M"), QStringLiteral("F")}) {
        const TLado l = Lado(sexo);
        // Only removed sides are handled, the same ones ParaEntrada skips because their name is
        // blank, so no parent is both saved and deleted.
        if (!l.removido || !l.objeto)
            continue;
        l.objeto->CODNASCIMENTO = p_CodNascimento;
        // A parent never stored has no row to delete.
        if (l.objeto->CODNASCSOCIOAF > 0 && !TModel::Excluir(*l.objeto))
            return false;
    }
    return true;
}

// True means that the save may go on, not that something was recorded; false stops it.
bool TPaisSocioafetivos::GeraLogAuditoria(int p_CodNascimento)
{
    if (TUsuarioLogado::UCIdUser >= ID_USUARIOS_INTERNOS)
        return true;
    const QString chave = QStringLiteral("CODNASCIMENTO = ") + QString::number(p_CodNascimento);
    struct TParte {
        TNasc_SocioAfetivoCTR* objeto;
        TNasc_SocioAfetivoCTR* copia;
        QString inicio;
    };
    const TParte partes[] = {
        {gvo_PaiSocioAfetivo.get(), gvo_CopiaPaiSocioAfet.get(), QStringLiteral("PAI SOCIOAFETIVO: ")},
        {gvo_MaeSocioAfetivo.get(), gvo_CopiaMaeSocioAfet.get(), QStringLiteral("MÃE SOCIOAFETIVA:")}};
    for (const TParte& p : partes) {
        if (!Presente(p.objeto))
            continue;
        // The copy is asked, not the object, because ParaEntrada may already have given a new
        // parent its key.
        const bool inclusao = !p.copia || p.copia->CODNASCSOCIOAF == -1;
        TUc_auditoriaCTR auditoria;
        const bool gerou = TUc_auditoriaCTR::GeraLogTabelaAuditoria(
            auditoria, *p.objeto, p.copia, inclusao ? TUc_auditoriaCTR::OP_INCLUSAO : TUc_auditoriaCTR::OP_ALTERACAO,
            CLASSE_FORMULARIO, APELIDO_AUDITORIA, QStringLiteral("NASCIMENTO"), chave,
            p.inicio + p.objeto->NOME + CRLF + QStringLiteral("============") + CRLF, QString(),
            /*p_TestarInfo_InfoInicial=*/true);
        // Nothing to record answers false before a key is taken; a row that
        // took its key and was not appended stops the save.
        if (!gerou && auditoria.ID_AUDITORIA > 0)
            return false;
    }

    // Removed parents were skipped above for lack of a name. They share one row here, and their
    // names come from the copies because the objects' names were cleared.
    QStringList exclusoes;
    if (gv_ExcluiuPaiSocioAfet && gvo_CopiaPaiSocioAfet)
        exclusoes << QStringLiteral("EXCLUSÃO DE PAI SOCIOAFETIVO: ") + gvo_CopiaPaiSocioAfet->NOME;
    if (gv_ExcluiuMaeSocioAfet && gvo_CopiaMaeSocioAfet)
        exclusoes << QStringLiteral("EXCLUSÃO DE MÃE SOCIOAFETIVA: ") + gvo_CopiaMaeSocioAfet->NOME;
    if (exclusoes.isEmpty())
        return true;
    // This row is filled by hand, as there is no current parent to compare. Its key is drawn
    // before the insert, and the result of the insert decides whether the save continues.
    TUc_auditoriaCTR auditoria;
    auditoria.ID_AUDITORIA = int(TModel::RetornaGenerator(auditoria, 1));
    auditoria.CHAVE = chave;
    auditoria.TABELA = QStringLiteral("NASCIMENTO");
    auditoria.OPERACAO = QStringLiteral("EXCLUSÃO");
    auditoria.INFORMACAO = exclusoes.join(CRLF) + CRLF + QStringLiteral("PELO USUÁRIO LOGADO = ") +
                           TUsuarioLogado::NomeCompleto + QStringLiteral(" (") + TUsuarioLogado::NomeLogin +
                           QStringLiteral(")");
    auditoria.FORMULARIO = TUc_auditoriaCTR::NomeFormulario(CLASSE_FORMULARIO);
    auditoria.APELIDO_AUDITORIA = APELIDO_AUDITORIA;
    // The office's time as the program keeps it, as every other audit row.
    auditoria.DATAOPERACAO = RelogioPrograma::AgoraTDateTime();
    auditoria.COMPUTADOR = TInfoConexao::NomeComputador;
    auditoria.EMPRESADUXOR = QStringLiteral("01");
    auditoria.UCIDUSER = TUsuarioLogado::UCIdUser;
    return TModel::Inserir(auditoria);
}
