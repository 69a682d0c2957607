// The copy between the marriage form's screen and the CASAMENTO, NOIVO and
// NOIVA rows: a process typed whole, saved, reopened and saved unchanged;
// and stored rows of older records shown and saved as the form finds them.
#include "tests/marriage/processo/FormCasamento.h"

#include "shell/controls/TextoMascara.h"
#include "shell/validadores/ValidadorCEP.h"
#include "shell/validadores/ValidadorRG.h"

#include <QComboBox>
#include <QMap>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Passes marriage processes through the form and compares the database rows before and after.
// PreencheParte and PreencheProcesso type the data, Altera and Grava drive the edit and save
// actions, and Linhas reads the marriage, groom and bride rows back. Both tests end the same way:
// take the rows after a save, reopen the process, save it untouched, and let ComparaLinhas require
// that no column changed.
class TelaProcessoCasamentoTest : public TFormCasamentoTeste {
protected:
    // Every column of a row, by name.
    QMap<QString, QVariant> Linha(const QString& p_Tabela, const QString& p_Chave, int p_Valor) const
    {
        QMap<QString, QVariant> l;
        // A separate connection sees only what the form has committed, so a save left in an open
        // transaction would show up as missing.
        auto c = NovaConexao();
        // The first arg call fills %1 and %2 together and the second fills %3, giving for example
        // SELECT * FROM NOIVO WHERE CODNOIVO = 7.
        TComandoFirebird cmd(*c, QStringLiteral("SELECT * FROM %1 WHERE %2 = %3").arg(p_Tabela, p_Chave).arg(p_Valor));
        cmd.Abre();
        // Without a matching row the map stays empty, and each value looked up in it is an invalid
        // QVariant.
        if (cmd.Proximo())
            for (int i = 0; i < cmd.NumeroColunas(); ++i)
                l.insert(cmd.Coluna(i).nome, cmd.Valor(i));
        cmd.Fecha();
        return l;
    }
    struct TLinhas {
        QMap<QString, QVariant> casamento, noivo, noiva;
    };
    TLinhas Linhas(int p_Processo) const
    {
        TLinhas l;
        // Read first, because this row holds the keys of the other two.
        l.casamento = Linha("CASAMENTO", "PROCESSO", p_Processo);
        l.noivo = Linha("NOIVO", "CODNOIVO", l.casamento.value("CODNOIVO").toInt());
        l.noiva = Linha("NOIVA", "CODNOIVA", l.casamento.value("CODNOIVA").toInt());
        return l;
    }
    static void ComparaLinhas(const QMap<QString, QVariant>& a, const QMap<QString, QVariant>& b, const char* p_Tabela)
    {
        // The loop below walks only the columns of a, so a column present only in b would go
        // unnoticed without this check.
        EXPECT_EQ(a.keys(), b.keys()) << p_Tabela;
        for (auto i = a.begin(); i != a.end(); ++i)
            EXPECT_EQ(i.value(), b.value(i.key())) << p_Tabela << "." << i.key().toStdString();
    }
    // Every column typed into the form, with its own value.
    static void PreencheParte(TPaginaParte& p, bool p_Noiva)
    {
        // Where the two parties get different values, a groom's value stored in the bride's row,
        // or the reverse, can be told apart.
        const QString n = p_Noiva ? "MARIA" : "JOSE";
        p.Nome->setText(n + " DA SILVA");
        p.NovoNome->setText(n + " DA SILVA SOUZA");
        p.ECivil->SetTexto(p_Noiva ? "D" : "S", -1);
        p.DataNasc->DefineData(Dia(2, 3, p_Noiva ? 1992 : 1990));
        p.Profissao->setText(p_Noiva ? "médica" : "engenheiro");
        p.Endereco->setText(p_Noiva ? "Rua das Flores" : "Avenida Brasil");
        p.NumPredio->setText(p_Noiva ? "22" : "10");
        p.Compl->setText(p_Noiva ? "Casa 2" : "Ap 1");
        p.Bairro->setText(p_Noiva ? "Jardim" : "Centro");
        // Only the digits are given; the mask supplies its own separators.
        DefineTextoSemLiterais(*p.Cep->ValidadorMaskEdit(), p_Noiva ? "13020000" : "13010000");
        p.Cidade->MostraDados(p_Noiva ? "10" : "11");
        p.Naturalidade->MostraDados(p_Noiva ? "20" : "12");
        p.Nacionalidade->MostraDados(p_Noiva ? "2" : "1");
        // Crossed on purpose: the groom has only his father's consent and the bride only her
        // mother's. The groom's pair is later read as "SN", and swapped columns would give "NS".
        p.ConsPai->setChecked(!p_Noiva);
        p.ConsMae->setChecked(p_Noiva);
        p.DDD->setText(p_Noiva ? "11" : "19");
        p.Telefone->DefineTexto(p_Noiva ? "912345678" : "987654321");
        TFrameDocumentosNoivos& d = *p.Documentos;
        d.PnlPesquisaCartorioCertidao->MostraDados("5");
        // The book is one letter and four digits, stored in two columns: "A0321" becomes letter A
        // and number 321, without the leading zero.
        DefineTextoSemLiterais(*d.QZ_MaskEdit_LivroCertidao, p_Noiva ? "A0321" : "A1234");
        d.QZ_ValidadorNum_FolhaCert->setText(p_Noiva ? "45" : "12");
        d.QZ_ValidadorNum_TermoCert->setText(p_Noiva ? "6543" : "3456");
        d.QZ_DateEdit_DataCasaCert->DefineData(Dia(4, 5, p_Noiva ? 2012 : 2010));
        d.PnlValidadorRg->SetDados(p_Noiva ? "98765432" : "12345678", "SSP", "SP", false);
        d.QZ_DateEdit_RG_Exp->DefineData(Dia(5, 6, 2008));
        // Both numbers have matching CPF check digits. For 529982247 the first weighted sum is
        // 295, remainder 9 by 11, digit 2; the second is 347, remainder 6, digit 5.
        d.QZ_ValidadorDoc_CPF->DefineTexto(p_Noiva ? "11144477735" : "52998224725");
        d.QZ_ValidadorDoc_TitEleitor->DefineTexto("123456780191");
        d.QZ_TextEdit_TitEleit_Zona_->setText("123");
        d.QZ_TextEdit_TitEleit_Secao_->setText("4567");
        d.PnlPesquisaCidTitEleit->MostraDados("13");
        d.QZ_TextEdit_Passaporte->setText(p_Noiva ? "CD654321" : "AB123456");
        d.QZ_DateEdit_Passaporte_Exp->DefineData(Dia(1, 1, 2020));
        d.QZ_DateEdit_Passaporte_Val->DefineData(Dia(1, 1, 2030));
        d.QZ_ValidadorDoc_PISPASEP->DefineTexto("12056412545");
        d.QZ_DateEdit_PIS_Exp->DefineData(Dia(7, 8, 2009));
        d.QZ_TextEdit_CartaoSaude->setText("123456789012345");
        d.QZ_ComboSelecao_GrupoSang->SetTexto(p_Noiva ? "O-" : "AB+", -1);
        d.QZ_TextEdit_Email->setText(p_Noiva ? "maria@exemplo.com.br" : "jose@exemplo.com.br");
        d.QZ_ValidadorDoc_CNH_->DefineTexto("12345678900");
        // findText returns -1 for a state that is not in the list, which would leave the box
        // without a choice and fail the later check of "RJ".
        d.QZ_ComboSelecao_CNH_UF->setCurrentIndex(d.QZ_ComboSelecao_CNH_UF->findText(p_Noiva ? "RJ" : "SP"));
        d.QZ_DateEdit_CNH_Exp->DefineData(Dia(9, 9, 2019));
        d.QZ_DateEdit_CNH_Val->DefineData(Dia(9, 9, 2029));
        p.MemoProcurador->setPlainText("Procurador de " + n);
        p.MemoTutor->setPlainText("Tutor de " + n);
        p.MemoARogo->setPlainText("A rogo de " + n);
        // Only the bride is entered as "D"; the groom is single, and that status keeps his
        // last-spouse memo closed.
        if (p_Noiva)
            p.MemoUltimoConjuge->setPlainText("PEDRO ALVES, divorciado em 2015");
        for (bool mae : {false, true}) {
            TFrameDadosPaisCasamento& f = mae ? *p.Mae : *p.Pai;
            const QString q = (mae ? "MAE DE " : "PAI DE ") + n;
            f.QZ_TextEdit_Nome->setText(q);
            f.QZ_TextEdit_Identidade->setText("RG " + QString::number(mae ? 111 : 222));
            // Ticked before the date is set, because the death date is open only while the box is
            // ticked.
            Clica(f.QZ_CheckBox_Falecido);
            f.QZ_DateEdit_Falecimento->DefineData(Dia(10, 10, mae ? 2018 : 2016));
            f.QZ_DateEdit_DataNascimento->DefineData(Dia(11, 11, mae ? 1962 : 1960));
            f.QZ_ComboSelecao_EstadoCivil->SetTexto(mae ? "V" : "C", -1);
            f.QZ_TextEdit_Profissao->setText(mae ? "professora" : "pedreiro");
            f.QZ_TextEdit_Endereco->setText("Rua " + q);
            f.QZ_TextEdit_NumPredio->setText(mae ? "5" : "7");
            f.QZ_TextEdit_Bairro->setText(mae ? "Vila Nova" : "Cambuí");
            f.PnlPesquisaNacionalidade->MostraDados(mae ? "2" : "1");
        }
        // The bride's parents live and were born in cities of their own.
        p.Pai->PnlPesquisaCidadeRes->MostraDados(p_Noiva ? "11" : "12");
        // With her own 10 and 20, the bride's six cities are all different (10, 20, 11, 12, 30,
        // 40), so an exchange of any two columns is noticed. The groom uses 12 twice.
        p.Pai->PnlPesquisaCidadeNasc->MostraDados(p_Noiva ? "12" : "13");
        p.Mae->PnlPesquisaCidadeRes->MostraDados(p_Noiva ? "30" : "20");
        p.Mae->PnlPesquisaCidadeNasc->MostraDados(p_Noiva ? "40" : "30");
    }
    static void PreencheProcesso(TFrmProcessoCasamento& f)
    {
        // The dates run forward from the process on 2 May to the wedding on 13 June, and each is
        // given explicitly, so none depends on a proposal.
        f.QZ_DateEdit_DataProcesso->DefineData(Dia(2, 5, 2026));
        f.QZ_DateEdit_DataEdital->DefineData(Dia(3, 5, 2026));
        f.QZ_DateEdit_DataTermoVista->DefineData(Dia(4, 5, 2026));
        f.QZ_DateEdit_DataHabilitacao->DefineData(Dia(20, 5, 2026));
        f.QZ_DateEdit_DataCasamento->DefineData(Dia(13, 6, 2026));
        f.QZ_HoraEdit_HoraCasamento->setText("14:30");
        // The type goes in before the boxes further down, because changing it can untick or lock
        // them.
        f.QZ_ComboSelecao_TipoCasamento->SetTexto("R", -1);
        f.QZ_ComboSelecao_DispensaEdital->SetTexto("N", -1);
        f.QZ_ComboSelecao_RegimeDeBens->SetTexto("CU", -1);
        // Different from what the form proposes for a consent together with a divorce, "1,2,3,4 e
        // 5", so the saved value shows whether the clerk's choice was kept.
        f.QZ_ComboSelecao_DocIncisos->SetTexto("1,2,4 e 5", -1);
        f.QZ_TextEdit_AnotacaoRegime->setText("Pacto antenupcial lavrado no 2º Tabelionato");
        f.QZ_TextEdit_NomeLocalCasamento->setText("Igreja Matriz");
        f.QZ_TextEdit_Celebrante->setText("PADRE ANTONIO");
        f.PnlPesquisaCidCasamento->MostraDados("12");
        f.PnlPesquisaImprensa->MostraDados("3");
        // This click also ticks "Gratuito", which is why GRATUITO is expected to be "S" although
        // nothing here sets it.
        Clica(f.QZ_CheckBox_Comunitario);
        // Ticking this box locks the other two other-office boxes, so CASA_OUTRA_SERVENTIA stays
        // "N".
        Clica(f.QZ_CheckBox_PublicarEdital);
        f.PnlPesquisaLocalRegistro->MostraDados("1");
        f.MemoTestProcesso->setPlainText("ANA e BRUNO");
        f.MemoTestCasamento->setPlainText("CARLA e DIEGO");
        f.MemoObs->setPlainText("Observação do processo");
    }
    bool Grava(TFrmProcessoCasamento& f)
    {
        // Cleared first, so that the success message can only come from this save.
        Gravador().Limpa();
        f.ActnGravar->trigger();
        const bool gravou = Mensagens().contains("Dados gravados com sucesso!");
        EXPECT_TRUE(gravou) << Mensagens().join(" | ").toStdString();
        return gravou;
    }
    bool Altera(TFrmProcessoCasamento& f, int p_Processo)
    {
        // Listed again on each call, so that a process saved a moment ago can be selected.
        Lista(f);
        if (!Seleciona(f, p_Processo)) {
            ADD_FAILURE() << "processo " << p_Processo << " fora da lista";
            return false;
        }
        // Cleared after the selection, so the callers see only the messages that opening the
        // process produced.
        Gravador().Limpa();
        f.ActnAlterar->trigger();
        EXPECT_EQ(f.go_Operacao, opEdicao) << Mensagens().join(" | ").toStdString();
        return f.go_Operacao == opEdicao;
    }
    int Auditorias() const { return Escalar("SELECT COUNT(*) FROM UC_AUDITORIA").toInt(); }
};

TEST_F(TelaProcessoCasamentoTest, AProcessTypedWholeIsSavedReopenedAndSavedUnchanged)
{
    TFrmProcessoCasamento& f = Abre(TFrmProcessoCasamento::FORM_PROCESSO);
    f.ActnIncluir->trigger();
    ASSERT_EQ(f.go_Operacao, opInclusao);
    PreencheParte(f.PaginaNoivo, false);
    PreencheParte(f.PaginaNoiva, true);
    // Filled after both parties, because their consents and civil status propose document items
    // and would replace the ones typed here.
    PreencheProcesso(f);
    ASSERT_TRUE(Grava(f));
    // The form gives the process its number, so the test takes the highest one after the save.
    const int processo = Escalar("SELECT MAX(PROCESSO) FROM CASAMENTO").toInt();
    const TLinhas salvo = Linhas(processo);

    // The screen went into its columns; the bride's cities keep her table's layout.
    const QMap<QString, QVariant>& c = salvo.casamento;
    EXPECT_EQ(c.value("TIPOCASAMENTO").toString(), "R");
    EXPECT_EQ(c.value("HORACASAMENTO").toTime(), QTime(14, 30));
    EXPECT_EQ(c.value("DOCUMENTOSEXIGIDOS").toString().trimmed(), "1,2,4 e 5");
    EXPECT_EQ(c.value("CODCIDADE").toInt(), 12);
    EXPECT_EQ(c.value("CODJORNAL").toInt(), 3);
    // Read in order: free, community and proclamation for another office are "S", marriage at
    // another office is "N".
    EXPECT_EQ(c.value("GRATUITO").toString() + c.value("COMUNITARIO").toString() +
                  c.value("EDITAL_OUTRA_SERVENTIA").toString() + c.value("CASA_OUTRA_SERVENTIA").toString(),
              "SSSN");
    // Both area codes are stored in the marriage row, the groom's 19 first and the bride's 11
    // second.
    EXPECT_EQ(c.value("DDD").toString() + "/" + c.value("DDDOUTROFONE").toString(), "19/11");
    EXPECT_EQ(c.value("AUTORIZADO").toString(), "N");
    EXPECT_EQ(c.value("HOMOAFETIVO").toString(), "N");
    EXPECT_EQ(c.value("TESTEMUNHACASAMENTO").toString(), "CARLA e DIEGO");
    EXPECT_FALSE(f.GrpBxUniaoEstavel->isEnabled());
    const QMap<QString, QVariant>& a = salvo.noiva;
    EXPECT_EQ(a.value("NOMENOIVA").toString(), "MARIA DA SILVA");
    EXPECT_EQ(a.value("CODCIDADE_1").toInt(), 10);  // residence
    EXPECT_EQ(a.value("CODCIDADE_5").toInt(), 20);  // birthplace
    EXPECT_EQ(a.value("CODCIDADE").toInt(), 30);    // mother's residence
    EXPECT_EQ(a.value("CODCIDADE_2").toInt(), 40);  // mother's birthplace
    EXPECT_EQ(a.value("CODCIDADE_3").toInt(), 11);  // father's residence
    EXPECT_EQ(a.value("CODCIDADE_4").toInt(), 12);  // father's birthplace
    EXPECT_EQ(a.value("ULTIMOCONJUGE").toString(), "PEDRO ALVES, divorciado em 2015");
    EXPECT_EQ(a.value("LETRALIVRO").toString() + a.value("LIVRONASCIMENTO").toString(), "A321");
    EXPECT_EQ(a.value("CNH_UF").toString(), "RJ");
    EXPECT_EQ(a.value("RG_SIGLAORGAO").toString().trimmed(), "SSP");
    const QMap<QString, QVariant>& o = salvo.noivo;
    // The groom's table orders its cities differently from the bride's: CODCIDADE is his
    // residence, 11. Then come 12 for his birthplace and 12 for his father's residence, 13 for his
    // father's birthplace, and 20 and 30 for his mother's two cities.
    EXPECT_EQ(o.value("CODCIDADE").toInt(), 11);
    EXPECT_EQ(o.value("CODCIDADE_1").toInt(), 12);
    EXPECT_EQ(o.value("CODCIDADE_2").toInt(), 12);
    EXPECT_EQ(o.value("CODCIDADE_3").toInt(), 13);
    EXPECT_EQ(o.value("CODCIDADE_4").toInt(), 20);
    EXPECT_EQ(o.value("CODCIDADE_5").toInt(), 30);
    EXPECT_EQ(o.value("PAIFALECIDO").toString() + o.value("MAEFALECIDA").toString(), "SS");
    EXPECT_EQ(o.value("CONSENTIMENTOPAI").toString() + o.value("CONSENTIMENTOMAE").toString(), "SN");
    EXPECT_EQ(o.value("GRUPO_SANG").toString().trimmed(), "AB+");

    // Reopened, the screen shows what was saved, asks nothing, and an unchanged save changes no column.
    const int auditorias = Auditorias();
    ASSERT_TRUE(Altera(f, processo));
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
    EXPECT_EQ(f.QZ_HoraEdit_HoraCasamento->text(), "14:30");
    EXPECT_TRUE(f.QZ_CheckBox_Gratuito->isChecked());
    EXPECT_TRUE(f.QZ_CheckBox_Comunitario->isChecked());
    EXPECT_TRUE(f.QZ_CheckBox_PublicarEdital->isChecked());
    // The locking of the other boxes must also follow from the loaded values, without anyone
    // clicking.
    EXPECT_FALSE(f.QZ_CheckBox_HabOutraServentia->isEnabled());
    EXPECT_EQ(f.PaginaNoiva.Mae->PnlPesquisaCidadeNasc->PesquisaComboEdit->text(), "40");
    EXPECT_EQ(f.PaginaNoiva.Cidade->PesquisaStaticText->text(), "CAMPINAS - SP");
    EXPECT_EQ(f.PgCntrlPrincipal->currentWidget(), f.TbshtNoivo);
    EXPECT_EQ(f.PgCntrlPrincipal->tabText(f.PgCntrlPrincipal->indexOf(f.TbshtProcesso)),
              "Processo: " + QString::number(processo));
    // An unchanged save still has to report success; what it must not do is alter a column or add
    // an audit row.
    ASSERT_TRUE(Grava(f));
    const TLinhas regravado = Linhas(processo);
    ComparaLinhas(salvo.casamento, regravado.casamento, "CASAMENTO");
    ComparaLinhas(salvo.noivo, regravado.noivo, "NOIVO");
    ComparaLinhas(salvo.noiva, regravado.noiva, "NOIVA");
    EXPECT_EQ(Auditorias(), auditorias);
}

TEST_F(TelaProcessoCasamentoTest, OlderRowsShowAsStoredAndSaveAsTheFormFindsThem)
{
    GravaEntrada(7, "ANTONIO PEREIRA", "JOANA PEREIRA", 1, "B0", 0, 0, "F", 0);
    // The groom's identity exists only as free text in DOCIDENT, with spaces around it, while
    // RG_NUMERO is null.
    Sql("UPDATE NOIVO SET ESTADOCIVILNOIVO = 'S', PROFISSAO = 'lavrador', DATANASC = '1980-01-01', ENDERECO = 'Sítio', "
        "NUMEROPREDIO = 'SN', BAIRRO = 'Rural', CODCIDADE = 10, CODCIDADE_1 = 10, SEXO = 'M', "
        "DOCIDENT = '  RG 1.234.567 SSP/SP ', RG_NUMERO = NULL WHERE CODNOIVO = 7");
    // The bride has a book letter, a sheet and a term but book number 0.
    Sql("UPDATE NOIVA SET ESTADOCIVILNOIVA = 'S', PROFISSAO = 'do lar', DATANASC = '1982-01-01', ENDERECO = 'Sítio', "
        "NUMEROPREDIO = 'SN', BAIRRO = 'Rural', CODCIDADE_1 = 10, CODCIDADE_5 = 10, SEXO = 'F', "
        "LETRALIVRO = 'B', LIVRONASCIMENTO = 0, FOLHANASCNOIV = 9, ORDEMNASCIMENTO = 99 WHERE CODNOIVA = 7");
    Sql("UPDATE CASAMENTO SET DATAPROCESSO = '2026-05-02', REGIMEDEBENS = 'CP', TIPOCASAMENTO = 'C', "
        "SITUACAOREGISTRO = 'A', CODESCREVENTE = 1, CODCIDADE = 10, AUTORIZADO = 'N', LOCALCASAMENTO = 'T', "
        "HORACASAMENTO = NULL, GRATUITO = 'S', COMUNITARIO = 'N', DATADIGITADO = '2026-05-02' WHERE PROCESSO = 7");
    TFrmProcessoCasamento& f = Abre(TFrmProcessoCasamento::FORM_PROCESSO);
    ASSERT_TRUE(Altera(f, 7));
    // "Gratuito" without community is shown as stored, and nobody is asked.
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
    EXPECT_TRUE(f.QZ_CheckBox_Gratuito->isChecked());
    EXPECT_FALSE(f.QZ_CheckBox_Comunitario->isChecked());
    // The mask's colon may remain in an empty time field, so it is removed before the text is
    // tested.
    EXPECT_TRUE(f.QZ_HoraEdit_HoraCasamento->text().remove(':').trimmed().isEmpty());
    // The old identity text appears whole in the number field, without its outer spaces.
    EXPECT_EQ(f.PaginaNoivo.Documentos->PnlValidadorRg->GetNumero_Doc(), "RG 1.234.567 SSP/SP");
    // With book number 0 the certificate counts as absent: letter B, sheet 9 and term 99 are not
    // shown, and saving later writes the sheet as 0.
    EXPECT_TRUE(TextoSemLiterais(*f.PaginaNoiva.Documentos->QZ_MaskEdit_LivroCertidao).trimmed().isEmpty());
    EXPECT_EQ(f.PaginaNoiva.Documentos->QZ_ValidadorNum_FolhaCert->GetValueAsInteger(), 0);
    EXPECT_EQ(f.PaginaNoiva.Documentos->QZ_ValidadorNum_TermoCert->GetValueAsInteger(), 0);
    // isHidden asks about the button's own state; isVisible would also be false just because its
    // page is not in front.
    EXPECT_FALSE(f.PaginaNoivo.BtnCartorioVersaoAnt->isHidden());
    // The old text is refused until the clerk gives its body and state; the number stays.
    Gravador().Limpa();
    f.ActnGravar->trigger();
    EXPECT_TRUE(Mensagens().contains("Número do RG do Noivo é inválido ou incompleto, por favor verifique."))
        << Mensagens().join(" | ").toStdString();
    // The refused save must leave the form in editing, so that the correction below continues in
    // the same session.
    EXPECT_EQ(f.go_Operacao, opEdicao);
    TPnlValidadorRG& rg = *f.PaginaNoivo.Documentos->PnlValidadorRg;
    // The number is read back from the control and passed on unchanged; only the issuing body and
    // the state are new.
    rg.SetDados(rg.GetNumero_Doc(), "SSP", "SP", false);
    ASSERT_TRUE(Grava(f));
    // An empty time must return to the database as null and not as midnight.
    EXPECT_TRUE(Escalar("SELECT HORACASAMENTO FROM CASAMENTO WHERE PROCESSO = 7").isNull());
    EXPECT_EQ(Escalar("SELECT RG_NUMERO FROM NOIVO WHERE CODNOIVO = 7").toString(), "RG 1.234.567 SSP/SP");
    // The identity now lives in RG_NUMERO, and its old column may be null or blank but must not
    // keep a second copy.
    const QVariant doc = Escalar("SELECT DOCIDENT FROM NOIVO WHERE CODNOIVO = 7");
    EXPECT_TRUE(doc.isNull() || doc.toString().trimmed().isEmpty());
    EXPECT_EQ(Escalar("SELECT FOLHANASCNOIV FROM NOIVA WHERE CODNOIVA = 7").toInt(), 0);

    // The comparison starts from these rows and not from the seeded ones, because the first save
    // moves the identity text and clears the sheet. From here on, saving must change nothing.
    const TLinhas salvo = Linhas(7);
    ASSERT_TRUE(Altera(f, 7));
    ASSERT_TRUE(Grava(f));
    const TLinhas regravado = Linhas(7);
    ComparaLinhas(salvo.casamento, regravado.casamento, "CASAMENTO");
    ComparaLinhas(salvo.noivo, regravado.noivo, "NOIVO");
    ComparaLinhas(salvo.noiva, regravado.noiva, "NOIVA");
}

}  // namespace
