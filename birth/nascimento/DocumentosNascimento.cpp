// The documents of a birth entry: its Word documents from the office's
// templates and its certificate file for the CRC site.
#include "entries/comum/CertidaoCRC.h"
#include "entries/comum/DocumentosRegistroCivil.h"
#include "birth/nascimento/DadosNascimento.h"
#include "birth/nascimento/NascimentoCTR.h"
#include "core/base/Mascaras.h"
#include "core/base/Matricula.h"
#include "core/base/Texto.h"
#include "core/data/DMClient.h"
#include "core/state/Cartorio.h"
#include "core/state/InfoConexao.h"
#include "core/system/ArquivosPastas.h"
#include "core/system/Log.h"
#include "core/system/Mensagem.h"
#include "core/widgets/Processando.h"
#include "documents/redacao/Extenso.h"
#include "documents/redacao/NomesFrases.h"
#include "documents/word/DocumentoWord.h"
#include "documents/word/ModeloWord.h"
#include "documents/word/RotinasWord.h"
#include "shell/empresa/InfoEmpresa.h"
#include "entries/comum/RegrasRegistroCivil.h"

#include <QFileInfo>

namespace {

// The registry number of an entry printed without one: built, then stored in its row.
QString NovaMatricula(const TNascimentoCTR& o)
{
    // The entry is const here, so the number goes to the database row and back to the caller, who
    // must put it in the object before anything prints it.
    const TEspecieRegistro& especie = TNascimentoCTR::Especie();
    const QString matricula = RegrasRegistroCivil::MontaMatriculaRegistro(
        especie, o.DATAREGISTRO, o.CODLOCALIDADE, o.LIVRONASCIMENTO, o.FOLHANASCIMENTO, o.ORDEMNASCIMENTO);
    RegrasRegistroCivil::GravaMatriculaRegistro(especie, o.CODNASCIMENTO, matricula);
    return matricula;
}



// Closes the progress window on every way out.
struct TProgresso {
    // Owned by pointer so that a caller can also close the window early with reset(), as
    // GeraXML_CRC does. The 100 given to MostraProcessando matches the steps of ImprimeNascimento:
    // seven of 10 and a last one of 30.
    std::unique_ptr<TfrmProcessando> janela;
    explicit TProgresso(const QString& p_Mensagem)
        : janela(MostraProcessando(nullptr, p_Mensagem, true, 100))
    {
    }
};

// "Ana e Pedro", one of them, or empty.
QString Par(const QString& p_Um, const QString& p_Outro)
{
    // Trimmed before the tests, so a name of blanks counts as missing and leaves no stray " e ".
    const QString a = Apara(p_Um), b = Apara(p_Outro);
    if (!a.isEmpty() && !b.isEmpty())
        return a + QStringLiteral(" e ") + b;
    return a.isEmpty() ? b : a;
}

// A code with no entry would give a document of empty values.
bool EntradaEncontrada(const TNascimentoCTR& p_Objeto, int p_Codigo)
{
    // The loaded object must carry the code asked for. A code of zero or less is refused even when
    // the two are equal, since equality alone would not prove that an entry was found.
    if (p_Objeto.CODNASCIMENTO == p_Codigo && p_Codigo > 0)
        return true;
    ExibeMensagem(0, QStringLiteral("Registro de nascimento não localizado."), MSG_INFORMACAO);
    return false;
}

}  // namespace

// Builds the template's path from the kind of document, the subtype, the gratuity suffix and the
// locality; whether the file exists is left to the caller. A second copy with "_ADOCAO", "_GRAT"
// and another locality 7 gives CERT_NASC_ADOCAO_2VIA_GRAT_7.DOT. The order of the parts is the
// file naming rule of the MODELOS folder, so changing it here means renaming the templates.
QString TNascimentoCTR::RetornaModeloNascimento(TTipoDocumentoNascimento p_TipoDocumento,
                                                TSubTipoDocumentoNascimento p_SubTipoDocumento,
                                                const QString& p_Gratuito, const QString& p_PastaBase,
                                                int p_CodLocalidade)
{
    // The subtype's numeric value is the index, so this order is tied to the enumeration, and a
    // new subtype needs its entry here.
    static const char* const variantes[] = {"", "_DOMICILIO", "_MANDADO", "_ADOCAO", "_INDIGENA"};
    const QString variante = QString::fromLatin1(variantes[p_SubTipoDocumento]);
    // Only an entry of another locality gets a suffix; the office's own uses the plain names.
    const QString l = p_CodLocalidade != TCartorio::CodLocalidade ? QStringLiteral("_") + QString::number(p_CodLocalidade)
                                                                  : QString();
    QString nome;
    switch (p_TipoDocumento) {
    case tdTermo:
        // The term has neither a gratuity nor a locality suffix, so one template per subtype
        // serves them all.
        nome = QStringLiteral("TERMO_NASC") + variante;
        break;
    case tdCertidao:
        nome = QStringLiteral("CERT_NASC") + variante + l;
        break;
    case tdCertidao2Via:
        nome = QStringLiteral("CERT_NASC") + variante + QStringLiteral("_2VIA") + p_Gratuito + l;
        break;
    case tdCertidaoInteiroTeor:
        // The normal subtype is spelled out as "_INTEIRO" here, while the others use their usual
        // suffix. Gratuity does not change this name.
        nome = QStringLiteral("CERT_NASC_TEOR") +
               (p_SubTipoDocumento == stdNormal ? QStringLiteral("_INTEIRO") : variante) + l;
        break;
    case tdCertidaoReduzida:
        nome = QStringLiteral("CERT_NASC_RED") + variante + p_Gratuito + l;
        break;
    case tdDeclaracaoNascimento:
        nome = QStringLiteral("DECLARACAO_NASC");
        break;
    }
    // The folder is joined as it comes, so p_PastaBase must already end in a separator;
    // ImprimeNascimento sees to that with ComSeparadorFinal.
    return p_PastaBase + QStringLiteral("MODELOS/") + nome + QStringLiteral(".DOT");
}

QString TNascimentoCTR::MontaFiliacao(bool p_ComResidencias, const TNascimentoCTR& o, const TDadosAdicionais& a,
                                      const TDadosSocioafetivo& s)
{
    // Filled by position in the order of TGenitorFiliacao: name, birthplace and state, street,
    // number, neighbourhood, residence and state. All are strings, so the compiler would not
    // notice two of them swapped.
    const TGenitorFiliacao pai{o.NOMEPAI,      a.CIDADENATURALPAI, a.ESTADONATURALPAI, o.ENDERECO_PAI,
                               o.NUMEROPREDIO_PAI, o.BAIRRO_PAI,   a.CIDADERESIDPAI,   a.ESTADORESIDPAI};
    // The mother's address sits in the columns without a suffix (ENDERECO, NUMEROPREDIO, BAIRRO);
    // the father's are the ones ending in _PAI.
    const TGenitorFiliacao mae{o.NOMEMAE,   a.CIDADENATURALMAE, a.ESTADONATURALMAE, o.ENDERECO,
                               o.NUMEROPREDIO, o.BAIRRO,        a.CIDADERESIDMAE,   a.ESTADORESIDMAE};
    // The leading :: is needed: this method hides the shared function of the same name, which
    // joins the two parents with the socio-affective sentence.
    return ::MontaFiliacao(p_ComResidencias, pai, mae, s.FiliacaoSocioafetiva);
}

std::vector<std::unique_ptr<TDadosAverbacao>> TNascimentoCTR::CarregaAverbacoesNascimento(int p_CodNascimento)
{
    // The table and column names come from the birth kind's own description, so the shared loader
    // needs no knowledge of births.
    return CarregaAverbacoes(TNascimentoCTR::Especie().Averbacoes, p_CodNascimento);
}

TDocumentosCadastro TNascimentoCTR::DocumentosCadastro(const TNascimentoCTR& o, const TDadosAdicionais& a)
{
    // The entry keeps only a city code for the voter card, so the city and state names are added
    // from the names loaded by the joins.
    TDocumentosCadastro d = DocumentosCadastroDaEntrada(o);
    d.CidadeTitulo = a.CIDADETITULO;
    d.UFTitulo = a.ESTADOTITULO;
    return d;
}

// Finds the template, loads the entry, fills every marker in memory and hands the result to
// EntregaDocumentoWord. The answer is the file's path, or empty when the template is missing or
// unreadable, the entry is not found or the delivery fails. The template is looked for first, so a
// missing one stops the work before any data is read or a registry number is made.
QString TNascimentoCTR::ImprimeNascimento(int p_CodNascimento, TTipoDocumentoNascimento p_TipoDocumento,
                                          TSubTipoDocumentoNascimento p_SubTipoDocumento, int p_CodLocalidade,
                                          bool p_Gratuito, const QString& p_EscreventeAssina,
                                          const QString& p_CargoEscreventeAssina, const QString& p_EscreventeFirma,
                                          const QString& p_CargoEscreventeFirma, const QString& p_Selo)
{
    const QString& log = TInfoConexao::LogAtivo;
    const QString base = ComSeparadorFinal(TInfoConexao::PastaSistemaLocal());
    QString modelo = RetornaModeloNascimento(p_TipoDocumento, p_SubTipoDocumento,
                                             p_Gratuito ? QStringLiteral("_GRAT") : QString(), base, p_CodLocalidade);
    GravaLog(QStringLiteral("Impressão Nascimento: Testar se o modelo existe ") + modelo, log);
    QString encontrado = LocalizaArquivoSemCaixa(modelo);
    // A free copy without a template of its own falls back to the paid one:
    // CERT_NASC_2VIA_GRAT.DOT is followed by CERT_NASC_2VIA.DOT. The test for "_GRAT" spares a
    // second search for the same name, and the message below names the last path tried.
    if (encontrado.isEmpty() && modelo.contains(QLatin1String("_GRAT"))) {
        modelo.remove(QStringLiteral("_GRAT"));
        encontrado = LocalizaArquivoSemCaixa(modelo);
    }
    if (encontrado.isEmpty()) {
        GravaLog(QStringLiteral("Impressão Nascimento : Modelo não localizado ") + modelo, log);
        ExibeMensagem(0, QStringLiteral("Arquivo não localizado.\r\n") + modelo, MSG_INFORMACAO);
        return QString();
    }
    GravaLog(QStringLiteral("Impressão Nascimento: Modelo localizado") + encontrado, log);

    // Closed, and the objects freed, on every way out.
    struct TFim {
        // Declared before the progress window, the entry and the document, so it is destroyed
        // after them and its line is logged last. The return above, for a missing template, comes
        // before it and does not log this line.
        const QString& log;
        ~TFim() { GravaLog(QStringLiteral("Impressão Nascimento: Voltando impressora."), log); }
    } fim{log};
    TProgresso progresso(QStringLiteral("Montando arquivo..."));
    GravaLog(QStringLiteral("Impressão Nascimento: Carregando dados ") + QString::number(p_CodNascimento), log);
    const auto o = CarregaObjeto(QString::number(p_CodNascimento));
    if (!EntradaEncontrada(*o, p_CodNascimento))
        return QString();
    const auto adicionais = TDadosAdicionais::CarregaDadosAdicionais(p_CodNascimento);
    // The new number is kept in the object too, because the MATRÍCULA marker below reads it from
    // there. It is stored before the template is opened, so it remains in the row even if the
    // loading then fails.
    if (Apara(o->MATRICULA).isEmpty())
        o->MATRICULA = NovaMatricula(*o);
    GravaLog(QStringLiteral("Impressão Nascimento: Impressora definida."), log);
    AvancaProcessando(10);

    TDocumentoWord doc;
    QString erro;
    if (!CarregaModeloWord(encontrado, doc, &erro)) {
        ExibeMensagem(0, erro, MSG_ERRO);
        return QString();
    }
    AvancaProcessando(10);

    // The term and the first certificate belong to the registration act itself, so p_Selo is
    // ignored for them and the seal is looked up by the entry's own movement. Without a client or
    // a movement the seal is empty, and PreencheSeloDocumento then writes nothing. The other kinds
    // print the seal the caller gives.
    QString selo = p_Selo;
    if (p_TipoDocumento == tdTermo || p_TipoDocumento == tdCertidao) {
        TDMClient* cliente = DMClient();
        selo = cliente && o->ID_MOVIMENTO > 0 ? cliente->SeloUtilizadoNoAto(o->ID_MOVIMENTO) : QString();
    }
    // The caller's p_Gratuito reaches this marker only in the last branch; the term and the first
    // certificate pass fixed values whatever was asked.
    if (p_TipoDocumento == tdTermo)
        SubstituiValorEmolumentosWord(doc, QStringLiteral("EMOLUMENTOS"), false, true, 216, Currency(), Currency(), true);
    else if (p_TipoDocumento == tdCertidao)
        SubstituiValorEmolumentosWord(doc, QStringLiteral("EMOLUMENTOS"), false, true, 214, Currency(), Currency(), true);
    else
        SubstituiValorEmolumentosWord(doc, QStringLiteral("EMOLUMENTOS"), p_Gratuito, false, 214, Currency(),
                                      Currency(), true);

    // f carries the office's filler texts, given as the third argument of t for values that may be
    // empty; t writes one marker per call into doc, which must therefore outlive it.
    const TPreenchimentos f = TPreenchimentos::DoCartorio();
    const TPreencheMarcadores t(doc);
    auto longo = [&t](const char* p_Marcador, const QString& p_Texto) { t.Longo(p_Marcador, p_Texto); };
    const TDadosAdicionais& a = *adicionais;
    // An unknown hour prints as "**". That is no time of day, so the marker type below changes to
    // TEXTO along with it; the value and its type must keep following the same null flag.
    const QString hora = o->HORANASC_IS_NULL ? QStringLiteral("**") : o->HORANASC.TextoHora().left(5);
    const char* tipoHora = o->HORANASC_IS_NULL ? "TEXTO" : "HORA";
    const char* tipoHoraH = o->HORANASC_IS_NULL ? "TEXTO" : "HORAH";

    // Book and page take at least three digits, so 21 prints as "021". The term number is only
    // grouped, 1412 becoming "1.412", and a zero there prints nothing.
    t("LIVRO", FormataNumeroLivro(o->LIVRONASCIMENTO, QStringLiteral("#,000")));
    t("FOLHA", FormataNumeroLivro(o->FOLHANASCIMENTO, QStringLiteral("#,000")));
    // Any value other than "V" prints a single space instead of a letter.
    t("FV", o->FRENTEVERSO == QLatin1String("V") ? QStringLiteral("V") : QStringLiteral(" "));
    t("ORDEM", FormataNumeroLivro(o->ORDEMNASCIMENTO, QStringLiteral("#,###,###")));
    t("NOMEDODECLARANTE", o->DECLARANTE, f.Nomes);
    // The empty third argument means no filler, and the fourth names the marker's type, here a
    // date instead of plain text.
    t("DATANASC", TextoDataDocumento(o->DATANASC), QString(), "DATA");
    t("GÊMEO", o->GEMEO == QLatin1String("S") ? QStringLiteral("Sim") : QStringLiteral("Não"));
    t("MATRÍCULA", FormataMatricula(o->MATRICULA));
    PreencheSeloDocumento(doc, selo);
    AvancaProcessando(10);
    t("HORANASC", hora, QString(), tipoHora);
    t("HORAHNASC", hora, QString(), tipoHoraH);
    t("MATERNIDADE", a.NomeMaternidade);
    t("CIDADENASC", a.CIDADENASCREGISTRADO);
    t("UFNASC", a.ESTADONASCREGISTRADO);
    t("UFNASCEXTENSO", RetornaNomeEstado(a.ESTADONASCREGISTRADO));
    // These two already hold the city of birth when the entry names no other, so no second choice
    // is made here.
    t("NATURALIDADE", a.CidadeNaturalidade);
    t("UFNATURALIDADE", a.EstadoNaturalidade);
    t("UFNATEXTENSO", RetornaNomeEstado(a.EstadoNaturalidade));
    t("SEXO", o->SEXO == QLatin1String("M")   ? QStringLiteral("MASCULINO")
              : o->SEXO == QLatin1String("F") ? QStringLiteral("FEMININO")
                                              : QStringLiteral("IGNORADO"));
    t("NOME", o->NOME);
    t("GÊNERO", o->SEXO == QLatin1String("F") ? QStringLiteral("a") : QStringLiteral("o"));
    // Loaded once and used twice: its parents' sentence closes the filiation here, and its
    // grandparents go into the AVÓS markers further down.
    const auto socioafetivo = TDadosSocioafetivo::CarregaDadosSocioafetivo(p_CodNascimento);
    longo("FILIAÇÃO", MontaFiliacao(true, *o, a, *socioafetivo));
    AvancaProcessando(10);

    t("NOMEPAI", o->NOMEPAI, f.Nomes);
    t("DATANASCPAI", TextoDataDocumento(o->DATANASC_PAI), QString(), "DATA");
    t("DOCPAI", o->DOC_PAI, f.DocProf);
    // The same identity data goes to two markers, and the last argument chooses the wording: false
    // for RG_PAI, true for the "inscrito" form. The CPF has the same pair through two different
    // functions.
    t("RG_PAI", DescricaoDocumentoIdentidade(o->PAI_RG_NUMERO, o->PAI_RG_SIGLA, o->PAI_RG_UF, false), f.DocProf);
    t("RG_PAI_INSCRITO", DescricaoDocumentoIdentidade(o->PAI_RG_NUMERO, o->PAI_RG_SIGLA, o->PAI_RG_UF, true), f.DocProf);
    t("CPF_PAI", FormataCPF(o->PAI_CPF), f.DocProf);
    t("CPF_PAI_INSCRITO", DescricaoInscricaoCPF(o->PAI_CPF, QStringLiteral("M")), f.DocProf);
    t("NATURALIDADEPAI", a.CIDADENATURALPAI);
    t("UFNATPAI", a.ESTADONATURALPAI);
    t("UFNATPAIEXTENSO", RetornaNomeEstado(a.ESTADONATURALPAI));
    t("IDADEPAI", QString::number(o->IDADEPAI), QString(), "NÚMERO");
    t("ESTADOCIVILPAI", RetornaNomeEstadoCivil(o->ESTADOCIVILPAI, QStringLiteral("M")));
    t("PROFISSÃOPAI", o->PROFISSAOPAI);
    t("ENDEREÇOPAI", o->ENDERECO_PAI);
    t("NÚMEROPRÉDIOPAI", o->NUMEROPREDIO_PAI);
    t("BAIRROPAI", o->BAIRRO_PAI);
    t("TELEFONEPAI", o->TELEFONEPAI);
    t("CIDADERESPAI", a.CIDADERESIDPAI, f.Endereco8);
    t("UFRESPAI", a.ESTADORESIDPAI, f.Endereco1);
    // The state's full name is looked up only when there is a state, so a missing one reaches t as
    // an empty text and takes the filler, whatever the look-up would answer for an empty code.
    t("UFRESPAIEXTENSO", a.ESTADORESIDPAI.isEmpty() ? QString() : RetornaNomeEstado(a.ESTADORESIDPAI), f.Endereco8);
    AvancaProcessando(10);

    t("NOMEMÃE", o->NOMEMAE, f.Nomes);
    t("DATANASCMÃE", TextoDataDocumento(o->DATANASC_MAE), QString(), "DATA");
    t("DOCMÃE", o->DOC_MAE, f.DocProf);
    t("RG_MÃE", DescricaoDocumentoIdentidade(o->MAE_RG_NUMERO, o->MAE_RG_SIGLA, o->MAE_RG_UF, false), f.DocProf);
    t("RG_MÃE_INSCRITO", DescricaoDocumentoIdentidade(o->MAE_RG_NUMERO, o->MAE_RG_SIGLA, o->MAE_RG_UF, true), f.DocProf);
    t("CPF_MÃE", FormataCPF(o->MAE_CPF), f.DocProf);
    t("CPF_MÃE_INSCRITO", DescricaoInscricaoCPF(o->MAE_CPF, QStringLiteral("F")), f.DocProf);
    t("NATURALIDADEMÃE", a.CIDADENATURALMAE, f.Endereco8);
    t("UFNATMÃE", a.ESTADONATURALMAE, f.Endereco1);
    t("UFNATMÃEEXTENSO", a.ESTADONATURALMAE.isEmpty() ? QString() : RetornaNomeEstado(a.ESTADONATURALMAE), f.Endereco8);
    t("IDADEMÃE", QString::number(o->IDADEMAE), QString(), "NÚMERO");
    t("ESTADOCIVILMÃE", RetornaNomeEstadoCivil(o->ESTADOCIVILMAE, QStringLiteral("F")), f.DocProf);
    t("PROFISSÃOMÃE", o->PROFISSAOMAE, f.DocProf);
    // Read from the unsuffixed address columns, which are the mother's, in line with
    // MontaFiliacao.
    t("ENDEREÇOMÃE", o->ENDERECO, f.Endereco15);
    t("NÚMEROPRÉDIOMÃE", o->NUMEROPREDIO, f.Endereco2);
    t("BAIRROMÃE", o->BAIRRO, f.Endereco8);
    t("TELEFONEMÃE", o->TELEFONEMAE);
    t("CIDADERESMÃE", a.CIDADERESIDMAE, f.Endereco8);
    t("UFRESMÃE", a.ESTADORESIDMAE, f.Endereco1);
    t("UFRESMÃEEXTENSO", a.ESTADORESIDMAE.isEmpty() ? QString() : RetornaNomeEstado(a.ESTADORESIDMAE), f.Endereco8);
    t("PROVNASCMATERNIDADE", QStringLiteral("registro feito nos termos do provimento nº 16/2007"));
    AvancaProcessando(10);

    // A missing grandparent is replaced by the filler, so both pairs keep the form "x e y". The
    // CRC file differs: there Par drops the missing name.
    auto ouN = [&f](const QString& p_Nome) { return Apara(p_Nome).isEmpty() ? f.Nomes : Apara(p_Nome); };
    const QString avosPaternos = ouN(o->AVOPATERNO) + QStringLiteral(" e ") + ouN(o->AVOPATERNA);
    const QString avosMaternos = ouN(o->AVOMATERNO) + QStringLiteral(" e ") + ouN(o->AVOMATERNA);
    t("AVÓSPATERNOS", avosPaternos);
    t("AVÓSMATERNOS", avosMaternos);
    longo("AVÓSSOCIOAFETIVOS", socioafetivo->AvosSocioafetivos);
    // One line for each side of the family, and a third only with socio-affective grandparents;
    // the line break is added with the text, so the marker does not end in a blank line.
    longo("AVÓS_CERT", avosPaternos + QStringLiteral("\r\n") + avosMaternos +
                           (socioafetivo->AvosSocioafetivos.isEmpty()
                                ? QString()
                                : QStringLiteral("\r\n") + socioafetivo->AvosSocioafetivos));
    t("AVÔPATERNO", o->AVOPATERNO, f.Nomes);
    t("AVÓPATERNA", o->AVOPATERNA, f.Nomes);
    t("AVÔMATERNO", o->AVOMATERNO, f.Nomes);
    t("AVÓMATERNA", o->AVOMATERNA, f.Nomes);
    t("REGNASCVIVO", o->REG_NASC_VIVO, QStringLiteral("Não consta"));
    t("CPF_REGISTRADO", FormataCPF(o->CPF_REGISTRADO), QStringLiteral("Não consta"));
    t("NOMEJUIZ", o->NOMEJUIZ);
    t("VARALOCALIDADE", o->VARALOCALIDADE);
    t("NÚMEROAUTOS", o->NUM_AUTOS);
    t("DATAMANDADO", TextoDataDocumento(o->DATAMANDADO), QString(), "DATA");
    longo("ANOTAÇÃOMANDADO", o->ANOTACAOMANDADO);
    t("TESTEMUNHA1", o->TESTEMUNHA1, f.Nomes);
    t("TESTEMUNHA2", o->TESTEMUNHA2, f.Nomes);
    t("RGTESTEMUNHA1", o->RGTESTEMUNHA1, f.DocProf);
    t("PROFISSÃOTEST1", o->PROFISSAOTEST1, f.DocProf);
    t("DADOSTEST1", o->DADOSTEST1, f.DocProf);
    t("RGTESTEMUNHA2", o->RGTESTEMUNHA2, f.DocProf);
    t("PROFISSÃOTEST2", o->PROFISSAOTEST2, f.DocProf);
    t("DADOSTEST2", o->DADOSTEST2, f.DocProf);
    t("ENDEREÇOTEST1", o->ENDERECOTEST1, f.Endereco15);
    t("ENDEREÇOTEST2", o->ENDERECOTEST2, f.Endereco15);
    // Both groups follow the field order of TTestemunhaDocumento: name, profession, document,
    // further data, address. The RG goes in as the document.
    longo("TESTEMUNHAS",
          MontaTextoTestemunhas({o->TESTEMUNHA1, o->PROFISSAOTEST1, o->RGTESTEMUNHA1, o->DADOSTEST1, o->ENDERECOTEST1},
                                {o->TESTEMUNHA2, o->PROFISSAOTEST2, o->RGTESTEMUNHA2, o->DADOSTEST2, o->ENDERECOTEST2}));
    longo("OBSERVAÇÃO", o->OBSERVACAO);
    // The annotations are read from the database at this point and live only until the text is
    // built.
    longo("AVERBAÇÃO", MontaTextoAverbacoes(CarregaAverbacoesNascimento(p_CodNascimento)));
    longo("ASSINAAROGO", o->ASSINAAROGO);
    // The extra query runs only for an entry marked "S". For the others both markers are still
    // filled, with empty text, so one template can serve either case.
    if (o->INDIGENA == QLatin1String("S")) {
        const auto indigena = TDadosIndigena::CarregaDadosIndigena(p_CodNascimento);
        longo("INDIGENA_CERT", indigena->TextoIndigenaCertidao);
        longo("INDIGENA_TERMO", indigena->TextoIndigenaTermo);
    } else {
        longo("INDIGENA_CERT", QString());
        longo("INDIGENA_TERMO", QString());
    }
    AvancaProcessando(10);

    MontaTabelasCadastro(doc, DocumentosCadastro(*o, a));
    // TemGrupoSanguineo is false for an empty group and for "NI", and both print the "Não
    // informado" wording.
    t("GRUPOSANG", DocumentosCadastro(*o, a).TemGrupoSanguineo()
                       ? QStringLiteral("Grupo Sanguíneo: ") + Apara(o->GRUPO_SANG)
                       : QStringLiteral("Grupo Sanguíneo: Não informado. "));
    t("DATALAVRADO", TextoDataDocumento(o->DATAREGISTRO), QString(), "DATA");
    PreencheMarcadoresCartorio(doc, {p_EscreventeAssina, p_CargoEscreventeAssina, p_EscreventeFirma,
                                     p_CargoEscreventeFirma});
    GravaLog(QStringLiteral("Impressão Nascimento: Finalizar impressão"), log);
    AtualizaMensagemProcessando(QStringLiteral("Finalizando..."));
    AvancaProcessando(30);

    // Receives the path as found on disk, not the one composed, since their letter case may
    // differ. An empty answer follows an error already shown, so nothing more is said here.
    const QString arquivo = EntregaDocumentoWord(doc, encontrado, p_CodNascimento);
    if (arquivo.isEmpty())
        return QString();
    GravaLog(QStringLiteral("Impressão Nascimento: Fim da impressão"), log);
    return arquivo;
}

// Builds the certificate data of one entry for the CRC site: loads the entry and its related
// texts, prepares the joined sentences, then writes the elements and hands the bytes over to be
// saved. Returns empty when the entry is not found. It shares NovaMatricula and MontaFiliacao with
// the printing, so both outputs carry the same number and the same parents.
QString TNascimentoCTR::GeraXML_CRC(int p_CodNascimento)
{
    TProgresso progresso(QStringLiteral("Montando arquivo..."));
    const QString codigo = QString::number(p_CodNascimento);
    const auto o = CarregaObjeto(codigo);
    if (!EntradaEncontrada(*o, p_CodNascimento))
        return QString();
    const auto averbacoes = CarregaAverbacoesNascimento(p_CodNascimento);
    GravaLog(QStringLiteral("Certidão Nascimento XML CRC: Carregando dados ") + codigo, TInfoConexao::LogAtivo);
    const auto adicionais = TDadosAdicionais::CarregaDadosAdicionais(p_CodNascimento);
    AvancaProcessando(10);
    // Has to come before the elements are written, as they read the number from the object.
    if (Apara(o->MATRICULA).isEmpty())
        o->MATRICULA = NovaMatricula(*o);
    AvancaProcessando(10);

    const TDadosAdicionais& a = *adicionais;
    const auto socioafetivo = TDadosSocioafetivo::CarregaDadosSocioafetivo(p_CodNascimento);
    // Adds the separator only to a pair that has a name. With "Ana e Pedro" on the father's side
    // and nobody on the mother's, the list starts "Ana e Pedro; " and goes straight on to the
    // socio-affective grandparents.
    auto par = [](const QString& p_Um, const QString& p_Outro) {
        const QString p = Par(p_Um, p_Outro);
        return p.isEmpty() ? p : p + QStringLiteral("; ");
    };
    const QString avos = par(o->AVOPATERNO, o->AVOPATERNA) + par(o->AVOMATERNO, o->AVOMATERNA) +
                         socioafetivo->AvosSocioafetivos;
    const QString filiacao = MontaFiliacao(true, *o, a, *socioafetivo);
    // The numbers go in plain, without the zeros and dots of the Word markers: "Certidão extraída
    // do livro A-3, Fls 21, Termo 412. "
    const QString frase = QStringLiteral("Certidão extraída do livro A-") + QString::number(o->LIVRONASCIMENTO) +
                          QStringLiteral(", Fls ") + QString::number(o->FOLHANASCIMENTO) + QStringLiteral(", Termo ") +
                          QString::number(o->ORDEMNASCIMENTO) + QStringLiteral(". ");
    const QString observacoes = TextoObservacoesCRC(o->OBSERVACAO, frase, MontaTextoAverbacoes(averbacoes));
    AvancaProcessando(20);

    // The two functions receive the writer and capture the locals by reference, so everything they
    // read must be ready before this call. Each Abre needs its Fecha, in reverse order.
    const QByteArray bytes = MontaCertidaoCRC(
        TInfoEmpresa::CodServentia,
        [&](TXmlCRC& x) {
            x.Elemento("nome_crianca", o->NOME);
            // A missing CPF is said in words, while one that exists goes as stored, without the
            // mask FormataCPF gives it in the Word documents.
            x.Elemento("cpf_registrado",
                       Apara(o->CPF_REGISTRADO).isEmpty() ? QStringLiteral("SEM INFORMAÇÃO") : o->CPF_REGISTRADO);
            x.Elemento("matricula", o->MATRICULA);
            x.Elemento("data_registro", TextoDataDocumento(o->DATAREGISTRO));
            x.Elemento("data_nascimento_extenso", DataPorExtenso(o->DATANASC));
            x.Elemento("data_nascimento", TextoDataDocumento(o->DATANASC));
            // An unknown hour becomes "00:00" here, unlike the "**" of the printed documents.
            x.Elemento("hora_nascimento",
                       o->HORANASC_IS_NULL ? QStringLiteral("00:00") : o->HORANASC.TextoHora().left(5));
            x.Elemento("municipio_nascimento", a.CIDADENASCREGISTRADO + QLatin1Char('/') + a.ESTADONASCREGISTRADO);
            x.Elemento("municipio_registro", TInfoEmpresa::Cidade + QLatin1Char('/') + TInfoEmpresa::Estado);
            x.Elemento("local_nascimento", a.NomeMaternidade);
            x.Elemento("naturalidade", a.CidadeNaturalidade + QLatin1Char('/') + a.EstadoNaturalidade);
            x.Elemento("sexo", o->SEXO == QLatin1String("F") ? QStringLiteral("FEMININO") : QStringLiteral("MASCULINO"));
            x.Elemento("filiacao", filiacao);
            x.Elemento("avos", avos);
            x.Elemento("flag_gemeo", o->GEMEO == QLatin1String("S") ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
            x.Abre("gemeos");
            // The siblings are the children of the pregnancy less the registered one: 3 gives 2,
            // and 1 gives 0. The lower bound keeps an unset 0 from giving -1.
            x.Elemento("qtd_irmaos", QString::number(std::max(0, o->TIPOGRAVIDEZ - 1)));
            x.Abre("irmao");
            x.Elemento("nome_matricula", QString());
            x.Fecha();
            x.Fecha();
            x.Elemento("data_registro_extenso", DataPorExtenso(o->DATAREGISTRO));
            x.Elemento("numero_dnv", Apara(o->REG_NASC_VIVO).isEmpty() ? QStringLiteral("NÃO CONSTA") : o->REG_NASC_VIVO);
            x.Elemento("observacoes_averbacoes", observacoes);
        },
        [&](TXmlCRC& x) { x.Registrado("registrado", DocumentosCadastro(*o, a)); });
    AvancaProcessando(30);
    // The window is closed by hand so that it is gone before the file is saved and announced;
    // otherwise it would stay up until the method returns.
    progresso.janela.reset();
    return GravaEAnunciaCertidaoCRC(QStringLiteral("NASCIMENTO"), o->NOME, bytes);
}
