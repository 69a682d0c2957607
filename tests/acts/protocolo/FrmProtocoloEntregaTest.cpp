/*
 * Exercises the delivery dialog on a protocol row held in memory. The test, playing the calling
 * screen, loads the protocols of a ticket, puts the dataset into insertion or editing and shows
 * the dialog. Confirming checks the fields one after another and copies them to the row only when
 * the checks pass; posting the row is left to the caller. The remaining tests cover filling the
 * fields from a register search and showing a stored protocol.
 */
#include "acts/protocolo/FrmProtocoloEntrega.h"
#include "shell/controls/QZ_ComboSelecao.h"
#include "shell/controls/QZ_DateEdit.h"
#include "shell/controls/QZ_HoraEdit.h"
#include "shell/controls/QZ_TextEdit.h"
#include "shell/controls/QZ_ValidadorNum.h"
#include "tests/acts/AcervoTeste.h"
#include "tests/support/ApresentadorGravador.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// Builds on the fixture with sample registers, which also provides m_Escolher, the entry to pick
// in a search, and m_Exibicoes, the count of searches shown.
class FrmProtocoloEntregaTest : public TTesteAcervo {
protected:
    // A new protocol of ticket 5, as the service desk opens the dialog on it.
    std::unique_ptr<TFrmProtocoloEntrega> NovoProtocolo()
    {
        // The order matters: the ticket's protocols are loaded, a row is added and its two keys
        // are set, and then the dialog is shown over it. The caller receives the dialog with the
        // dataset still in insertion.
        auto f = std::make_unique<TFrmProtocoloEntrega>();
        f->CarregaProtocolos(5);
        TDataSetMemoria& d = f->CDSAtend_Protocolo();
        d.Adiciona();
        d.CampoPorNome("CODATEND_PROT").DefineValor(77);
        d.CampoPorNome("CODATEND_SENHA").DefineValor(5);
        f->show();
        return f;
    }
    static TDateTime Hoje() { return TDateTime::DeData(QDate::currentDate()); }
};

// A refused confirmation must show one message, keep the dialog open, put the focus on the field
// at fault and leave both the typed text and the dataset row as they were.
TEST_F(FrmProtocoloEntregaTest, VerificacoesMantemODialogoAbertoNoCampoSemPerderNada)
{
    auto f = NovoProtocolo();
    EXPECT_EQ(f->QZ_ComboSelecao_Tipo->GetSigla(), QStringLiteral("N"));
    EXPECT_EQ(f->QZ_DateEdit_DataEntrega->Data().Data(), QDate::currentDate());
    // The foco pointers belong to the dialog created above, so the table is valid only while f
    // lives. Names made of blanks alone count as missing.
    struct Caso {
        const char* solicitante;
        const char* nome;
        int dias;  // from today; 99: no date
        const char* mensagem;
        QWidget* foco;
    } casos[] = {
        {"   ", "ANA", 0, "É necessário informar o nome do solicitante.", f->QZ_TextEdit_Solicitante},
        {"JOSÉ", "  ", 0, "É necessário informar o nome da parte.", f->QZ_TextEdit_Nome},
        {"JOSÉ", "ANA", 99, "É necessário informar data prevista para entrega desta solicitação.",
         f->QZ_DateEdit_DataEntrega},
        {"JOSÉ", "ANA", -1, "Data prevista para entrega desta solicitação anterior a data de hoje.",
         f->QZ_DateEdit_DataEntrega},
    };
    // The same dialog serves all four cases, which also shows that it can still be used after a
    // refusal.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        Gravador().Limpa();
        f->QZ_TextEdit_Solicitante->setText(QString::fromUtf8(c.solicitante));
        f->QZ_TextEdit_Nome->setText(QString::fromUtf8(c.nome));
        // Dates are counted in days, so -1 gives yesterday, the nearest date that is refused. The
        // 99 is never added: it selects an empty date instead.
        f->QZ_DateEdit_DataEntrega->DefineData(c.dias == 99 ? TDateTime() : TDateTime(Hoje().Valor() + c.dias));
        f->BtnOk->click();
        ASSERT_EQ(Gravador().mensagens.size(), 1);
        EXPECT_EQ(Gravador().mensagens[0].texto, QString::fromUtf8(c.mensagem));
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(f->gv_PodeFechar);
        EXPECT_EQ(f->focusWidget(), c.foco);
        EXPECT_EQ(f->QZ_TextEdit_Solicitante->text(), QString::fromUtf8(c.solicitante));
        // The field is still null even in the cases where the applicant was typed correctly, so
        // nothing is copied before the last check has passed.
        EXPECT_TRUE(f->CDSAtend_Protocolo().CampoPorNome("SOLICITANTE").Nulo());
    }
}

// Runs once without an hour and once with 1430 typed without a separator, which has to arrive as
// 14:30. An invalid QTime stands for the hour expected to be null.
TEST_F(FrmProtocoloEntregaTest, ConfirmarPassaOsCamposAoRegistroQueOChamadorGrava)
{
    for (const auto& [hora, esperada] : {std::pair{"", QTime()}, std::pair{"1430", QTime(14, 30)}}) {
        SCOPED_TRACE(hora);
        // A confirmed dialog is closed, so each pass needs a new one.
        auto f = NovoProtocolo();
        f->QZ_TextEdit_Solicitante->setText(QStringLiteral("JOSÉ DA SILVA"));
        f->QZ_TextEdit_Nome->setText(QStringLiteral("ANA LIMA"));
        f->QZ_ValidadorNum_Livro->setText(QStringLiteral("1"));
        f->QZ_DateEdit_DataEntrega->DefineData(TDateTime(Hoje().Valor() + 2));
        f->QZ_HoraEdit_Entrega->setText(QString::fromLatin1(hora));
        // Choosing the origin also sets the number of copies: 1 for CRC and 2 for the counter.
        // Going to the counter and back shows that the number follows every change, and leaves C
        // and 1 as the values to be stored.
        f->RdBtnCRC->click();
        EXPECT_EQ(f->SpnNumVias->value(), 1);
        f->RdBtnBalcao->click();
        EXPECT_EQ(f->SpnNumVias->value(), 2);
        f->RdBtnCRC->click();
        f->MemoObs->setPlainText(QStringLiteral("Retira a mãe"));
        f->BtnOk->click();
        EXPECT_TRUE(Gravador().mensagens.isEmpty());
        EXPECT_FALSE(f->isVisible());
        EXPECT_TRUE(f->gv_PodeFechar);
        TDataSetMemoria& d = f->CDSAtend_Protocolo();
        EXPECT_EQ(d.Estado(), TDataSetMemoria::TEstado::Insercao);  // the dialog never posts
        // The test posts the row as the caller would, and the fields are then read from the posted
        // row.
        d.Grava();
        EXPECT_EQ(d.CampoPorNome("SOLICITANTE").ComoTexto(), QStringLiteral("JOSÉ DA SILVA"));
        EXPECT_EQ(d.CampoPorNome("LIVRO").ComoInteiro(), 1);
        EXPECT_EQ(d.CampoPorNome("TIPO").ComoTexto(), QStringLiteral("N"));
        EXPECT_EQ(d.CampoPorNome("ORIGEM").ComoTexto(), QStringLiteral("C"));
        EXPECT_EQ(d.CampoPorNome("NUM_VIAS").ComoInteiro(), 1);
        EXPECT_EQ(d.CampoPorNome("ANOTACAO").ComoTexto(), QStringLiteral("Retira a mãe"));
        // The delivery date was set two days ahead, so it must come back as today plus 2.
        EXPECT_EQ(d.CampoPorNome("DATARETIRA").ComoDataHora().Data(), QDate::currentDate().addDays(2));
        EXPECT_EQ(d.CampoPorNome("HORARETIRA").Nulo(), !esperada.isValid());
        if (esperada.isValid()) {
            EXPECT_EQ(d.CampoPorNome("HORARETIRA").ComoDataHora().Hora(), esperada);
        }
    }
}

// The register searched depends on the type chosen in the dialog, which starts as N.
TEST_F(FrmProtocoloEntregaTest, ConsultarPreencheDoRegistroEscolhido)
{
    auto f = NovoProtocolo();
    m_Escolher = QStringLiteral("ANA LIMA");
    f->BtnConsultar->click();
    EXPECT_EQ(f->QZ_TextEdit_Nome->text(), QStringLiteral("ANA LIMA"));
    // Book, page and term come from the chosen entry along with the name. A birth leaves the notes
    // empty.
    EXPECT_EQ(f->QZ_ValidadorNum_Livro->text(), QStringLiteral("1"));
    EXPECT_EQ(f->QZ_ValidadorNum_Folha->text(), QStringLiteral("10"));
    EXPECT_EQ(f->QZ_ValidadorNum_Termo->text(), QStringLiteral("30"));
    EXPECT_TRUE(f->MemoObs->toPlainText().isEmpty());

    // For a marriage the picked person goes into the name field, and both spouses are written to
    // the notes.
    f->QZ_ComboSelecao_Tipo->SetTexto(QStringLiteral("C"), 0);
    m_Escolher = QStringLiteral("CARLOS");
    f->BtnConsultar->click();
    EXPECT_EQ(f->QZ_TextEdit_Nome->text(), QStringLiteral("CARLOS"));
    EXPECT_EQ(f->MemoObs->toPlainText(), QStringLiteral("Noivos: CARLOS e DANIELA"));

    f->QZ_ComboSelecao_Tipo->SetTexto(QStringLiteral("E"), 0);
    // The two searches above were counted, so the counter restarts here to prove that type E opens
    // none.
    m_Exibicoes = 0;
    f->BtnConsultar->click();
    EXPECT_EQ(m_Exibicoes, 0);
    // One message in the whole test means that the two earlier searches showed none.
    ASSERT_EQ(Gravador().mensagens.size(), 1);
    EXPECT_EQ(Gravador().mensagens[0].texto, QStringLiteral("Consulta não disponível"));
}

// Shows a stored protocol for editing and compares each widget with its column.
TEST_F(FrmProtocoloEntregaTest, ProtocoloExistenteNaTela)
{
    // Set before the dialog exists, because the row is stored with 0 copies and the dialog then
    // has to fall back on this number.
    TCartorio::NumViasProtocolo = 1;
    // FOLHA is left out on purpose of the column list, so it is null and its field must appear
    // empty rather than as 0.
    Sql(QStringLiteral("INSERT INTO ATEND_PROTOCOLO (CODATEND_PROT, CODATEND_SENHA, SOLICITANTE, TELEFONE, NOME, TIPO, "
                       "LIVRO, DATARETIRA, HORARETIRA, ORIGEM, NUM_VIAS, ANOTACAO) VALUES (3, 5, 'PEDRO', '88887777', "
                       "'LUIZ SOUZA', 'O', 8, '2030-01-02', '09:15:00', 'C', 0, 'Obs')"));
    TFrmProtocoloEntrega f;
    f.CarregaProtocolos(5);
    // Editing takes the place of the insertion used by the other tests; the row loaded for ticket
    // 5 is the current one.
    f.CDSAtend_Protocolo().Edita();
    f.show();
    EXPECT_EQ(f.QZ_TextEdit_Solicitante->text(), QStringLiteral("PEDRO"));
    EXPECT_EQ(f.QZ_ComboSelecao_Tipo->GetSigla(), QStringLiteral("O"));
    EXPECT_EQ(f.QZ_ValidadorNum_Livro->text(), QStringLiteral("8"));
    EXPECT_TRUE(f.QZ_ValidadorNum_Folha->text().isEmpty());
    EXPECT_EQ(f.QZ_DateEdit_DataEntrega->Data().Data(), QDate(2030, 1, 2));
    EXPECT_EQ(f.QZ_HoraEdit_Entrega->text(), QStringLiteral("09:15"));
    EXPECT_TRUE(f.RdBtnCRC->isChecked());
    EXPECT_EQ(f.SpnNumVias->value(), 1);  // none stored: the office's number
    EXPECT_EQ(f.MemoObs->toPlainText(), QStringLiteral("Obs"));
    // Restores the static value so that later tests do not inherit it.
    TCartorio::NumViasProtocolo = 0;
}

}  // namespace
