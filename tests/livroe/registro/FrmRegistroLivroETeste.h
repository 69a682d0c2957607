/*
 * Prepares a database and process-wide settings for tests of the register form, then drives the
 * form through its own widgets. A test opens the form with Abre, starts an entry with Novo, fills
 * it with Preenche and Participante, and saves with Grava. Modal dialogs reach Janela through the
 * handler in m_Modal; it answers them according to m_CancelaAto, m_NovoTermo and m_Outra and keeps
 * what it saw in m_AtosAbertos and m_Assinante. Those switches therefore have to be set before the
 * action that opens the dialog. UltimaEntrada and Participantes then read the stored result
 * straight from the tables.
 */
#pragma once
// The Livro E register form on a fresh database: persons, clerks (one no
// longer active), judges, a model and a registration type, the registration
// acts with their seal stocks, every right granted to the logged user (the
// program's own rights are proven in the program's tests), the act dialog,
// the seal display and the signer dialog answered here, and a new entry
// typed as a clerk types it.
#include "acts/certidao/FrmSelExtraiCertidao.h"
#include "acts/memoria/PainelMemoria.h"
#include "acts/movimento/Atos_movimentoCTR.h"
#include "acts/selecao/FrmSelecaoAto.h"
#include "acts/selo/FrmMostraSelo.h"
#include "core/state/UsuarioLogado.h"
#include "entries/comum/FormRegistroCivil.h"
#include "livroe/registro/FrmRegistroLivroE.h"
#include "shell/cadastro/GanchosCadastro.h"
#include "shell/controls/QZ_CheckBox.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_HoraEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "shell/forms/PnlPesquisa.h"
#include "tests/livroe/acervo/AcervoTeste.h"
#include "users/audit/AuditoriaCadastro.h"
#include "tests/support/TodosOsDireitos.h"

#include <QAction>
#include <QButtonGroup>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>
#include <memory>

class TTesteFormLivroE : public TTesteAcervo {
protected:
    void SetUp() override
    {
        // The base set-up runs first, since the statements below need its database. Preenche also
        // selects clerk 2 and cities 501 and 502, which are not inserted here, so they have to
        // exist already.
        TTesteAcervo::SetUp();
        // The program holds the server's day, without its time.
        DataServidor::Define(DataServidorTeste().ParteData());
        InstalaAuditoriaCadastro();
        // The rights source is registered by address and m_Direitos dies with the fixture, so
        // TearDown has to register nullptr again.
        DefineFonteDireitos(&m_Direitos);
        // These are static fields that outlive the test. TearDown resets the seal switch, the FV
        // setting and the user id so that a later test in the same process does not inherit them.
        TCartorio::SeloDigitalAtivo = true;
        TCartorio::FolhasLivroE = 0;
        TCartorio::FVLivroE = QStringLiteral("N");
        TUsuarioLogado::UCIdUser = 7;
        m_Modal = [this](QDialog& p_Janela) { return Janela(p_Janela); };
        Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME, CPF) VALUES (11, 'ANA D''ÁVILA', '12345678909')");
        Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES (12, 'JOSÉ D''ÁVILA')");
        Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES (13, 'MARIA DAS DORES')");
        Sql("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES (14, 'PEDRO SOUZA')");
        Sql("INSERT INTO ESCREVENTE (CODESCREVENTE, NOME, STATUS, ESCREVENTE, CARGO, CARGO_ZUZADADI) VALUES (5, "
            "'ANTIGA ESCREVENTE', 'I', 'S', 'ESCREVENTE', 'ESCREVENTE')");
        Sql("INSERT INTO JUIZ (CODJUIZ, NOMEJUIZ, STATUS) VALUES (4, 'DRA. HELENA', 'A')");
        // An inactive judge beside the active judge 4 lets a test tell whether the form respects
        // STATUS.
        Sql("INSERT INTO JUIZ (CODJUIZ, NOMEJUIZ, STATUS) VALUES (6, 'DR. APOSENTADO', 'I')");
        Sql("INSERT INTO MODELOLIVROE (CODMODELOLIVROE, DESCRICAO, ARQUIVO_TERMO, ARQUIVO_CERTIDAO, STATUS, "
            "TIPODOCUMENTO) VALUES (7, 'INTERDIÇÃO', 'TERMO_LE.DOT', 'CERT_LE.DOT', 'A', 'E')");
        // The type refers to model 7 through CODMODELOLIVROE. Keys 4 and 7 are the ones Preenche
        // selects, so changing them here means changing them there.
        Sql("INSERT INTO TIPO_REGSENTENCA (CODREGSENT, DESCRICAO, STATUS, PADRAO, CODMODELOLIVROE) VALUES (4, "
            "'INTERDIÇÃO', 'A', 'N', 7)");
        // The acts below pick their seal class through IDSELO_CLASSIF: act 208 costs nothing and
        // uses class 1 (IGB, value 0), while 209 and 214 cost 40 and 20 and use class 2 (NOR,
        // value 1.5).
        Sql("INSERT INTO SELO_CLASSIFICACAO (IDSELO_CLASSIF, LETRA_SELO, VALOR_SELO) VALUES (1, 'IGB', 0)");
        Sql("INSERT INTO SELO_CLASSIFICACAO (IDSELO_CLASSIF, LETRA_SELO, VALOR_SELO) VALUES (2, 'NOR', 1.5)");
        Sql("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO, DESCRICAORECIBO, VALOR, "
            "UTILIZA_SELO, POSSUI_FAIXA, STATUS, COR_SELO, IDSELO_CLASSIF) VALUES (1, 208, 'REGISTRO NO LIVRO E', "
            "'REGISTRO NO LIVRO E', 'RECIBO 208', 0, 'S', 'N', 'A', 'DG', 1)");
        Sql("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO, DESCRICAORECIBO, VALOR, "
            "UTILIZA_SELO, POSSUI_FAIXA, STATUS, COR_SELO, IDSELO_CLASSIF) VALUES (2, 209, 'INTERDIÇÃO', "
            "'INTERDIÇÃO', 'RECIBO 209', 40, 'S', 'N', 'A', 'DG', 2)");
        Sql("INSERT INTO ATOS_TJ (ID_ATO, CODIGO_ATO, DESCRICAO, DESCRICAORESUMO, DESCRICAORECIBO, VALOR, "
            "UTILIZA_SELO, POSSUI_FAIXA, STATUS, COR_SELO, IDSELO_CLASSIF) VALUES (3, 214, 'CERTIDÃO', "
            "'CERTIDÃO', 'RECIBO 214', 20, 'S', 'N', 'A', 'DG', 2)");
        // The second argument is the first ID_SELO and the third the quantity: IGB takes ids 1 to
        // 6 and NOR 11 to 16. The ranges must not overlap, because both series share one table and
        // its key.
        Selos("IGB", 1, 6);
        Selos("NOR", 11, 6);
    }
    void TearDown() override
    {
        // The form goes first, while the rights source, the settings and the database it was built
        // on are still in place.
        Fecha();
        DefineFonteDireitos(nullptr);
        TCartorio::SeloDigitalAtivo = false;
        TCartorio::FVLivroE.clear();
        TUsuarioLogado::UCIdUser = 0;
        TAtos_movimentoCTR::UltimoSeloObtido.clear();
        TTesteAcervo::TearDown();
    }

    void Selos(const char* p_Letra, int p_Primeiro, int p_Quantos)
    {
        for (int i = p_Primeiro; i < p_Primeiro + p_Quantos; ++i)
            Sql(QStringLiteral("INSERT INTO SELO_ESTOQUE (ID_SELO, NUMERO, STATUS, LETRAS, COR) VALUES "
                               "(%1, '%2%1-0%1', 'D', '%2', 'DG')")
                    .arg(i)
                    .arg(QString::fromLatin1(p_Letra)));
    }

    // No window waits on a user: each is answered here.
    int Janela(QDialog& p_Janela)
    {
        // The dialog is shown without exec(), so the clicks below run at once and no nested event
        // loop is entered.
        if (auto* a = qobject_cast<TfrmSelecaoAto*>(&p_Janela)) {
            a->show();
            ++m_AtosAbertos;
            if (m_CancelaAto) {
                a->BtBtnCancelar->click();
            } else {
                a->RdBtnGerarLancamento->click();
                a->BtBtnConfirmar->click();
            }
            // A dialog still visible after the click did not accept its input, so it counts as
            // rejected; result() is meaningful only once the dialog has closed.
            const int r = a->isVisible() ? int(QDialog::Rejected) : a->result();
            a->hide();
            return r;
        }
        if (qobject_cast<TFrmMostraSelo*>(&p_Janela))
            return QDialog::Accepted;
        if (auto* d = qobject_cast<TFrmSelExtraiCertidao*>(&p_Janela)) {
            d->show();
            // Title, message and check box are recorded before the answer below can change them.
            // isVisibleTo asks about the box relative to the dialog, independent of whether the
            // dialog itself is on screen.
            m_Assinante.push_back({d->windowTitle(), d->LblMensagem->text(), d->QZ_CheckBox_NovoTermo->isVisibleTo(d)});
            if (m_NovoTermo)
                d->QZ_CheckBox_NovoTermo->setChecked(true);
            // The handler is called directly, and gv_Liberado, not the dialog's result code, says
            // whether the signer was accepted.
            d->BtnGerarDocumentoClick();
            d->hide();
            return d->gv_Liberado ? int(QDialog::Accepted) : int(QDialog::Rejected);
        }
        // A dialog of another type goes to the test's own handler; with none installed it is
        // answered as cancelled.
        return m_Outra ? m_Outra(p_Janela) : int(QDialog::Rejected);
    }

    // The fixture owns the form, so the returned reference holds until the next Abre or Fecha.
    TFrmRegistroLivroE& Abre()
    {
        m_Form = std::make_unique<TFrmRegistroLivroE>();
        m_Form->Cria();
        m_Form->show();
        // Several rounds are run because handling one event can post another.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        return *m_Form;
    }
    void Fecha()
    {
        // Resetting an empty pointer does nothing, so a test may close the form itself and
        // TearDown can still call this.
        m_Form.reset();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    // A new entry of the kind ("E", "N", "C", "O") chosen with "Selecionar".
    static void Novo(TFrmRegistroLivroE& f, const char* p_Tipo)
    {
        f.ActnIncluir->trigger();
        // The position in "ENCO" is the button's id: "E" is 0, "N" 1, "C" 2 and "O" 3. Another
        // letter gives -1, for which the group has no button to click.
        f.GrupoTipo->button(int(QStringLiteral("ENCO").indexOf(QLatin1String(p_Tipo))))->click();
        f.cxButtonSelecionar->click();
    }
    // A new entry's page typed as the clerk does (the Livro E's participants apart).
    static void Preenche(TFrmRegistroLivroE& f, const char* p_Tipo, bool p_Gratuito = false)
    {
        const QString tipo = QString::fromLatin1(p_Tipo);
        // The same index picks the common fields of the kind's page, so Comuns has to keep the
        // order E, N, C, O.
        const int i = int(QStringLiteral("ENCO").indexOf(tipo));
        f.Comuns[i].Gratuito->setChecked(p_Gratuito);
        f.Comuns[i].Modelo->MostraDados("7");
        f.Comuns[i].Observacao->setPlainText("CONFERIDO");
        if (tipo == "E") {
            f.QZ_ComboDinamico_TipoRegLivroE->SetTexto("4", 0);
            f.QZ_TextEdit_NumeroAutos->setText("0001234-56.2024.8.12.0001");
            f.QZ_DateEdit_DataSentenca->DefineData(Data(2024, 4, 2));
            f.PnlPesquisaJuiz->MostraDados("4");
        } else if (tipo == "N") {
            f.PnlPesquisaEscreventeNasc->MostraDados("2");
            f.PnlPesquisaNomeNasc->MostraDados("12");
            f.PnlPesquisaCidadeNasc->MostraDados("501");
            f.QZ_DateEdit_DataNascimento->DefineData(Data(1990, 1, 15));
            f.QZ_HoraEdit_HoraNascimento->setText("08:40");
            f.QZ_TextEdit_LocalNascimento->setText("HOSPITAL REGIONAL");
        } else if (tipo == "C") {
            f.PnlPesquisaCelebrante->MostraDados("4");
            f.PnlPesquisaEscreventeCasamento->MostraDados("2");
            f.PnlPesquisaNoivo->MostraDados("12");
            f.PnlPesquisaNoiva->MostraDados("11");
            f.PnlPesquisaCidadeCasamento->MostraDados("501");
            f.QZ_DateEdit_DataCasamento->DefineData(Data(2001, 6, 9));
            f.QZ_ComboSelecao_TipoCasamento->SetTexto("R", 0);
            f.QZ_ComboSelecao_RegimeBens->SetTexto("CU", 0);
            // The bride alone receives a new name; the groom's field is left untouched, which
            // makes this a one-sided change of name.
            f.QZ_TextEdit_NovoNomeNoiva->setText("ANA D'ÁVILA LIMA");
        } else {
            f.PnlPesquisaEscreventeObito->MostraDados("2");
            f.PnlPesquisaNomeObito->MostraDados("13");
            f.PnlPesquisaCidadeObito->MostraDados("502");
            f.QZ_DateEdit_DataObito->DefineData(Data(2020, 3, 1));
            f.MmCausaMorte->setPlainText("CAUSA NATURAL");
            f.QZ_ComboSelecao_DeixouBens->SetTexto("S", 0);
        }
    }
    // A participant of the Livro E page added with its role.
    static void Participante(TFrmRegistroLivroE& f, int p_Cliente, int p_Papel)
    {
        // Person and role have to be in place before the button is clicked, since the click adds
        // what the two fields hold at that moment.
        f.PnlPesquisaCliente->MostraDados(QString::number(p_Cliente));
        f.QZ_ComboSelecao_Participacao->SetTexto(QString::number(p_Papel), 0);
        f.cxButtonIncluirPart->click();
    }
    void Grava(TFrmRegistroLivroE& f)
    {
        // The recorder is emptied first, so what it holds afterwards comes from this save.
        Gravador().Limpa();
        f.ActnGravar->trigger();
    }
    // The grid shows the entry of that key.
    void Mostra(TFrmRegistroLivroE& f, int p_Codigo)
    {
        // A failed ASSERT leaves this helper but not the calling test, which carries on unless it
        // checks for the failure.
        ASSERT_TRUE(FormRegistroCivil::RecarregaGradePorChave(f, TLivroECTR::Especie(), p_Codigo));
        // One row for each of its participants.
        ASSERT_GE(f.CDSConsulta().QuantidadeRegistros(), 1);
    }
    // An empty table gives 0, so comparing the value before and after an action shows whether an
    // entry was added.
    int UltimaEntrada() const { return Conta("SELECT COALESCE(MAX(CODLIVROE), 0) FROM LIVROE"); }
    // The participants of an entry: person:role:sequence, in the person's order.
    QString Participantes(int p_Codigo) const
    {
        // The inner query sorts so that the joined text is stable. Person 11 in role 3 and person
        // 12 in role 4, both with sequence 1, give "11:3:1 12:4:1"; an entry without participants
        // gives an empty text.
        return Escalar(QStringLiteral("SELECT LIST(CODCLIENTE || ':' || PARTICIPACAO || ':' || SEQUENCIA, ' ') FROM "
                                      "(SELECT CODCLIENTE, PARTICIPACAO, SEQUENCIA FROM CLIENTELIVROE WHERE "
                                      "CODLIVROE = %1 ORDER BY CODCLIENTE)")
                           .arg(p_Codigo))
            .toString();
    }

    // What the signer dialog displayed when it opened; Janela adds one element per opening, in
    // order.
    struct TAssinante {
        QString titulo, mensagem;
        bool novoTermo = false;
    };
    std::unique_ptr<TFrmRegistroLivroE> m_Form;
    TTodosOsDireitos m_Direitos;
    bool m_CancelaAto = false;
    bool m_NovoTermo = false;
    int m_AtosAbertos = 0;
    std::vector<TAssinante> m_Assinante;
    std::function<int(QDialog&)> m_Outra;
};
