// The rules of the marriage form that react to the clerk's typing, on a new
// process, and the situation filter of the process list.
#include "tests/marriage/processo/FormCasamento.h"

#include "core/system/Mensagem.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Acts on the marriage form as a clerk would and checks what the form then changes by itself:
// boxes, sexes, document items, proposed dates and listed rows. Five tests start from Novo, which
// leaves the form inserting a process; the filter test seeds four rows and works on the list
// instead. Results are read from the controls and, for the book letter and the same-sex flag, from
// the record behind Casamento(). Within a test the steps build on each other, so their order
// matters.
class RegrasProcessoCasamentoTest : public TFormCasamentoTeste {
protected:
    // A form that did not reach insertion is reported here but still returned, since a function
    // with a return value cannot use a fatal assertion.
    TFrmProcessoCasamento& Novo()
    {
        TFrmProcessoCasamento& f = Abre(TFrmProcessoCasamento::FORM_PROCESSO);
        f.ActnIncluir->trigger();
        EXPECT_EQ(f.go_Operacao, opInclusao);
        return f;
    }
    // The focus event is sent straight to the field, so the entry rules run whether or not the
    // window is active.
    static void Entra(QWidget* p_Campo)
    {
        QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(p_Campo, &e);
    }
    static QString Incisos(TFrmProcessoCasamento& f) { return f.QZ_ComboSelecao_DocIncisos->GetSigla(); }
    // Takes day, month, year, while QDate wants the year first: Dia(11, 5, 2024) is 11 May 2024.
    static TDateTime Dia(int d, int m, int a) { return TDateTime::DeData(QDate(a, m, d)); }
};

TEST_F(RegrasProcessoCasamentoTest, AStableUnionIsFreeJudicialAndOfThisOfficeUntilTheTypeGoesBack)
{
    TFrmProcessoCasamento& f = Novo();
    const QList<TQZ_CheckBox*> outras = {f.QZ_CheckBox_HabOutraServentia, f.QZ_CheckBox_CasamentoOutraServentia,
                                         f.QZ_CheckBox_PublicarEdital};
    // Ticked beforehand so that its clearing by type "U" can be seen; an untouched box would be
    // unticked anyway.
    Clica(f.QZ_CheckBox_CasamentoOutraServentia);
    f.QZ_ComboSelecao_TipoCasamento->SetTexto("U", 0);
    EXPECT_TRUE(f.QZ_CheckBox_Gratuito->isChecked());
    EXPECT_TRUE(f.QZ_CheckBox_Judicial->isEnabled());
    EXPECT_TRUE(f.QZ_CheckBox_Judicial->isChecked());
    EXPECT_TRUE(f.GrpBxUniaoEstavel->isEnabled());
    for (TQZ_CheckBox* c : outras) {
        EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    }
    // The expected letter is computed from the type and the record's own registration date, so the
    // test needs no fixed letter.
    EXPECT_EQ(f.Casamento().LETRA_LIVRO, RetornaLetra_Livro("U", f.Casamento().DATAREGISTRO));

    // The group's three fields are filled so that going back has something to erase; disabling
    // them alone would not satisfy the checks below.
    f.QZ_TextEdit_UENumAutos->setText("123/2026");
    f.QZ_ValidadorNum_UE_Ano->setText("2019");
    f.QZ_DateEdit_UE_DataRegistro->DefineData(Dia(1, 4, 2026));
    f.QZ_ComboSelecao_TipoCasamento->SetTexto("C", 0);
    EXPECT_FALSE(f.QZ_CheckBox_Gratuito->isChecked());  // the stored "N"
    EXPECT_FALSE(f.QZ_CheckBox_Judicial->isEnabled());
    EXPECT_FALSE(f.QZ_CheckBox_Judicial->isChecked());
    EXPECT_FALSE(f.GrpBxUniaoEstavel->isEnabled());
    EXPECT_TRUE(f.QZ_TextEdit_UENumAutos->text().isEmpty());
    EXPECT_TRUE(f.QZ_ValidadorNum_UE_Ano->text().isEmpty());
    EXPECT_TRUE(f.QZ_DateEdit_UE_DataRegistro->Data().Vazia());
    for (TQZ_CheckBox* c : outras)
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    // Back on "C" the letter must equal the one computed with an empty date.
    EXPECT_EQ(f.Casamento().LETRA_LIVRO, RetornaLetra_Livro("C", TDateTime()));
}

TEST_F(RegrasProcessoCasamentoTest, TheSameSexRadioAndTheSexesFollowEachOther)
{
    TFrmProcessoCasamento& f = Novo();
    TQZ_ComboSelecao* noivo = f.PaginaNoivo.Sexo;
    TQZ_ComboSelecao* noiva = f.PaginaNoiva.Sexo;
    // Button 0 is the same-sex choice: it sets both sexes to "M" and leaves both open to change.
    f.cxRdGrpTipo_AtoHomoAfet->Botao(0)->click();
    EXPECT_EQ(noivo->GetSigla(), "M");
    EXPECT_EQ(noiva->GetSigla(), "M");
    EXPECT_TRUE(noivo->isEnabled() && noiva->isEnabled());
    // The cases run in order on one form: from M and M the bride's "F" moves the groom, his "M"
    // moves her back, and his "F" moves her again. Each changes the current value, so a missing
    // update cannot hide.
    const struct {
        TQZ_ComboSelecao* mudado;
        const char* sexo;
        TQZ_ComboSelecao* outro;
    } casos[] = {{noiva, "F", noivo}, {noivo, "M", noiva}, {noivo, "F", noiva}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sexo);
        c.mudado->SetTexto(c.sexo, -1);
        EXPECT_EQ(c.outro->GetSigla(), c.sexo);
    }
    // Both stand at "F" here, so the groom's return to "M" proves that button 1 sets both sexes
    // and does more than lock them.
    f.cxRdGrpTipo_AtoHomoAfet->Botao(1)->click();
    EXPECT_EQ(noivo->GetSigla(), "M");
    EXPECT_EQ(noiva->GetSigla(), "F");
    EXPECT_FALSE(noivo->isEnabled());
    EXPECT_FALSE(noiva->isEnabled());
    // The radio changes the sexes, never the process's same-sex flag.
    EXPECT_EQ(f.Casamento().HOMOAFETIVO, "N");
}

TEST_F(RegrasProcessoCasamentoTest, ConsentAndCivilStatusProposeTheDocumentItems)
{
    TFrmProcessoCasamento& f = Novo();
    f.PaginaNoivo.ECivil->SetTexto("S", 1);
    f.PaginaNoiva.ECivil->SetTexto("S", 1);
    // The starting point for the steps below: both single and no consent given.
    EXPECT_EQ(Incisos(f), "1, 3 e 4");
    EXPECT_FALSE(f.PaginaNoivo.MemoUltimoConjuge->isEnabled());
    // Each step starts from the state the previous one left. Item 2 comes and goes with a parent's
    // consent and item 5 with the groom's divorce: after the fourth step the bride's mother and
    // the divorce together give "1,2,3,4 e 5". The texts must match exactly, spacing included: no
    // space follows the commas when item 2 is present, one does when it is missing.
    const struct {
        const char* passo;
        // Kept as a function so that the step runs inside its own trace, after the previous check,
        // and not while the table is being built.
        std::function<void()> faz;
        const char* incisos;
    } passos[] = {
        {"father's consent", [&] { Clica(f.PaginaNoivo.ConsPai); }, "1,2,3 e 4"},
        {"groom divorced", [&] { f.PaginaNoivo.ECivil->SetTexto("D", 1); }, "1,2,3,4 e 5"},
        {"consent withdrawn", [&] { Clica(f.PaginaNoivo.ConsPai); }, "1, 3, 4 e 5"},
        {"bride's mother consents", [&] { Clica(f.PaginaNoiva.ConsMae); }, "1,2,3,4 e 5"},
        {"groom single again", [&] { f.PaginaNoivo.ECivil->SetTexto("S", 1); }, "1,2,3 e 4"},
        {"no consent at all", [&] { Clica(f.PaginaNoiva.ConsMae); }, "1, 3 e 4"},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.passo);
        p.faz();
        EXPECT_EQ(Incisos(f), p.incisos);
    }
    // Status "V" opens the last-spouse memo. Returning to "S" must empty it as well as lock it, or
    // the old text would stay behind in a closed field.
    f.PaginaNoiva.ECivil->SetTexto("V", 1);
    EXPECT_TRUE(f.PaginaNoiva.MemoUltimoConjuge->isEnabled());
    f.PaginaNoiva.MemoUltimoConjuge->setPlainText("JOÃO, FALECIDO EM 2020");
    f.PaginaNoiva.ECivil->SetTexto("S", 1);
    EXPECT_TRUE(f.PaginaNoiva.MemoUltimoConjuge->toPlainText().isEmpty());
    EXPECT_FALSE(f.PaginaNoiva.MemoUltimoConjuge->isEnabled());
}

TEST_F(RegrasProcessoCasamentoTest, CommunityOtherOfficesAndDeceasedParents)
{
    TFrmProcessoCasamento& f = Novo();
    // Community ticks "Gratuito"; unticking it asks, and "Não" unticks "Gratuito".
    Clica(f.QZ_CheckBox_Comunitario);
    EXPECT_TRUE(f.QZ_CheckBox_Gratuito->isChecked());
    for (int resposta : {RESP_SIM, RESP_NAO}) {
        SCOPED_TRACE(resposta);
        // The first round starts with the box ticked, the second with it unticked by the first.
        // Ticking only when needed ensures that the click below is the one that unticks and asks.
        if (!f.QZ_CheckBox_Comunitario->isChecked())
            Clica(f.QZ_CheckBox_Comunitario);
        Gravador().Limpa();
        // The answer must be in place before the click, because the question is asked while the
        // click is being handled.
        Gravador().Responde(resposta);
        Clica(f.QZ_CheckBox_Comunitario);
        ASSERT_EQ(Gravador().mensagens.size(), 1);
        EXPECT_EQ(Gravador().mensagens[0].texto,
                  "Você desmarcou a opção Casamento Comunitário.\r\nO casamento ainda será Gratuito?");
        // Only the low byte is compared, so other flag bits may be set without failing the test.
        EXPECT_EQ(Gravador().mensagens[0].flags & 0xFF, MSG_PERGUNTA | MSG_SIM_NAO);
        // The second button, "Não", is the default, so a plain Enter does not keep the marriage
        // free.
        EXPECT_EQ(Gravador().mensagens[0].botaoPadrao, MSG_BOTAO_PADRAO_2);
        EXPECT_EQ(f.QZ_CheckBox_Gratuito->isChecked(), resposta == RESP_SIM);
    }

    // One other-office box at a time.
    const QList<TQZ_CheckBox*> caixas = {f.QZ_CheckBox_HabOutraServentia, f.QZ_CheckBox_CasamentoOutraServentia,
                                         f.QZ_CheckBox_PublicarEdital};
    for (TQZ_CheckBox* marcada : caixas) {
        SCOPED_TRACE(marcada->objectName().toStdString());
        Clica(marcada);
        for (TQZ_CheckBox* c : caixas)
            EXPECT_EQ(c->isEnabled(), c == marcada) << c->objectName().toStdString();
        // The second click releases the other two; otherwise the next box in the loop would be
        // disabled and its click would do nothing.
        Clica(marcada);
        for (TQZ_CheckBox* c : caixas)
            EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    }

    // A deceased parent's death date is open only while the box is ticked.
    for (TFrameDadosPaisCasamento* pai : {f.PaginaNoivo.Pai, f.PaginaNoivo.Mae, f.PaginaNoiva.Pai, f.PaginaNoiva.Mae}) {
        SCOPED_TRACE(pai->objectName().toStdString());
        EXPECT_FALSE(pai->QZ_DateEdit_Falecimento->isEnabled());
        Clica(pai->QZ_CheckBox_Falecido);
        EXPECT_TRUE(pai->QZ_DateEdit_Falecimento->isEnabled());
        // A date is entered so that unticking has something to erase.
        pai->QZ_DateEdit_Falecimento->DefineData(Dia(3, 3, 2015));
        Clica(pai->QZ_CheckBox_Falecido);
        EXPECT_FALSE(pai->QZ_DateEdit_Falecimento->isEnabled());
        EXPECT_TRUE(pai->QZ_DateEdit_Falecimento->Data().Vazia());
    }
}

TEST_F(RegrasProcessoCasamentoTest, EnteringAnEmptyDateProposesOneAndATypedDateIsKept)
{
    TFrmProcessoCasamento& f = Novo();
    // Both base dates are Friday 10 May 2024. The proclamation is proposed one day later, 11 May,
    // and the habilitation sixteen days later, 26 May. Those are a Saturday and a Sunday, so a
    // proposal is not moved to a working day.
    f.QZ_DateEdit_DataProcesso->DefineData(Dia(10, 5, 2024));
    f.QZ_DateEdit_DataTermoVista->DefineData(Dia(10, 5, 2024));
    const struct {
        const char* caso;
        TQZ_DateEdit* campo;
        TDateTime digitada, esperada;
    } casos[] = {
        {"proclamation, empty", f.QZ_DateEdit_DataEdital, TDateTime(), Dia(11, 5, 2024)},
        {"habilitation, empty", f.QZ_DateEdit_DataHabilitacao, TDateTime(), Dia(26, 5, 2024)},
        {"proclamation, typed", f.QZ_DateEdit_DataEdital, Dia(20, 5, 2024), Dia(20, 5, 2024)},
        {"habilitation, typed", f.QZ_DateEdit_DataHabilitacao, Dia(1, 6, 2024), Dia(1, 6, 2024)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Setting the field first also removes what an earlier case left in it, since each field
        // is used twice.
        c.campo->DefineData(c.digitada);
        Entra(c.campo);
        EXPECT_EQ(c.campo->Data(), c.esperada);
    }
    // Without the date it counts from, nothing is proposed.
    f.QZ_DateEdit_DataTermoVista->DefineData(TDateTime());
    // The last case left 1 June here, and a filled field would be kept whatever the base date.
    f.QZ_DateEdit_DataHabilitacao->DefineData(TDateTime());
    Entra(f.QZ_DateEdit_DataHabilitacao);
    EXPECT_TRUE(f.QZ_DateEdit_DataHabilitacao->Data().Vazia());
}

TEST_F(RegrasProcessoCasamentoTest, TheSituationFilterNarrowsTheProcessListAtOnce)
{
    const char* situacoes = "ACEP";
    for (int i = 1; i <= 4; ++i) {
        GravaEntrada(i, QStringLiteral("NOIVO %1").arg(i), QStringLiteral("NOIVA %1").arg(i), 1, "B0", 0, 0, "F", 0);
        Sql(QStringLiteral("UPDATE CASAMENTO SET SITUACAOREGISTRO = '%1' WHERE PROCESSO = %2")
                .arg(QLatin1Char(situacoes[i - 1]))
                .arg(i));
    }
    TFrmProcessoCasamento& f = Abre(TFrmProcessoCasamento::FORM_PROCESSO);
    f.BtnAtivos_Inativos->show();
    // All rows are asked for, so the radio group is the only narrowing still in play.
    f.MnRegistrosTodosClick(nullptr);
    // In the order of the radio buttons: index i ties a button to its text, its condition and the
    // rows it must leave.
    const struct {
        QString item, condicao;
        QList<int> linhas;
    } itens[] = {
        {"Ativo/Em andamento", "SITUACAOREGISTRO = 'A'", {1}},
        {"Cancelado", "SITUACAOREGISTRO = 'C'", {2}},
        {"Enviado para outra Serventia", "SITUACAOREGISTRO = 'E'", {3}},
        {"Edital de Outra Serventia publicado", "SITUACAOREGISTRO = 'P'", {4}},
        {"Todos", "", {1, 2, 3, 4}},
    };
    EXPECT_EQ(f.RdGrpFiltroSituacao->title(), "Situação do Processo ");
    EXPECT_EQ(f.RdGrpFiltroSituacao->ItemIndex(), 0);
    Lista(f);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.RdGrpFiltroSituacao->Botao(i)->text(), itens[i].item);
        // No Lista call follows, so the click itself must refresh the rows. Item 0 is already
        // chosen on the first round and keeps the rows listed above.
        f.RdGrpFiltroSituacao->Botao(i)->click();
        // Runs of spaces and line breaks are collapsed, so the layout of the SQL text does not
        // matter.
        const QString condicao = f.CondicaoSituacao().simplified();
        if (itens[i].condicao.isEmpty()) {
            EXPECT_TRUE(condicao.isEmpty()) << condicao.toStdString();
        } else {
            EXPECT_TRUE(condicao.startsWith("AND")) << condicao.toStdString();
            EXPECT_TRUE(condicao.contains(itens[i].condicao)) << condicao.toStdString();
        }
        QList<int> linhas = Processos(f);
        std::sort(linhas.begin(), linhas.end());
        EXPECT_EQ(linhas, itens[i].linhas);
    }
}

}  // namespace
