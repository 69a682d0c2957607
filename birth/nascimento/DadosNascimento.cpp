/*
 * Reads the related rows of one birth entry and turns them into names and ready sentences for its
 * documents. Each loader creates its object first, runs one query by the entry's code and copies
 * the columns through Texto under their SQL aliases, so an alias and the name read below it must
 * change together. The answer is never null: a failed query or a missing entry gives back the
 * object as created, and callers read it without a test. The loaders share nothing and can run in
 * any order.
 */
#include "birth/nascimento/DadosNascimento.h"

#include "entries/comum/ConsultaRegistro.h"
#include "documents/redacao/NomesFrases.h"

using TConsultaRegistro::Texto;

std::unique_ptr<TDadosAdicionais> TDadosAdicionais::CarregaDadosAdicionais(int p_CodNascimento)
{
    auto d = std::make_unique<TDadosAdicionais>();
    // CIDADE is joined once per role: CODCIDADE is the mother's residence, _1 her birthplace, _2
    // the father's birthplace, _3 the city of birth of the registered person, _4 the father's
    // residence, with CODNATURALIDADE and CODCIDADE_TITULO beside them. The joins are LEFT so that
    // a code left blank empties only its own names; an inner join would lose the whole row.
    auto cds = TConsultaRegistro::Abre(
        QStringLiteral(
            "SELECT CRM.CIDADE AS CIDADERESIDMAE, CRM.ESTADO AS ESTADORESIDMAE, CNM.CIDADE AS CIDADENATURALMAE, "
            "CNM.ESTADO AS ESTADONATURALMAE, CNP.CIDADE AS CIDADENATURALPAI, CNP.ESTADO AS ESTADONATURALPAI, "
            "CN.CIDADE AS CIDADENASCREGISTRADO, CN.ESTADO AS ESTADONASCREGISTRADO, CT.CIDADE AS "
            "CIDADENATURALREGISTRADO, CT.ESTADO AS ESTADONATURALREGISTRADO, CRP.CIDADE AS CIDADERESIDPAI, CRP.ESTADO "
            "AS ESTADORESIDPAI, M.NOMEMATERNIDADE, TIT.CIDADE AS CIDADETITULO, TIT.ESTADO AS ESTADOTITULO FROM "
            "NASCIMENTO N LEFT JOIN CIDADE CRM ON (N.CODCIDADE = CRM.CODCIDADE) LEFT JOIN CIDADE CNM ON "
            "(N.CODCIDADE_1 = CNM.CODCIDADE) LEFT JOIN CIDADE CNP ON (N.CODCIDADE_2 = CNP.CODCIDADE) LEFT JOIN CIDADE "
            "CN ON (N.CODCIDADE_3 = CN.CODCIDADE) LEFT JOIN CIDADE CT ON (N.CODNATURALIDADE = CT.CODCIDADE) LEFT JOIN "
            "CIDADE CRP ON (N.CODCIDADE_4 = CRP.CODCIDADE) LEFT JOIN MATERNIDADE M ON (N.CODMATERNIDADE = "
            "M.CODMATERNIDADE) LEFT JOIN CIDADE TIT ON (N.CODCIDADE_TITULO = TIT.CODCIDADE) WHERE N.CODNASCIMENTO = ") +
        QString::number(p_CodNascimento));
    if (!cds || cds->Vazio())
        return d;
    d->CIDADERESIDMAE = Texto(*cds, "CIDADERESIDMAE");
    d->ESTADORESIDMAE = Texto(*cds, "ESTADORESIDMAE");
    d->CIDADENATURALMAE = Texto(*cds, "CIDADENATURALMAE");
    d->ESTADONATURALMAE = Texto(*cds, "ESTADONATURALMAE");
    d->CIDADENATURALPAI = Texto(*cds, "CIDADENATURALPAI");
    d->ESTADONATURALPAI = Texto(*cds, "ESTADONATURALPAI");
    d->CIDADENASCREGISTRADO = Texto(*cds, "CIDADENASCREGISTRADO");
    d->ESTADONASCREGISTRADO = Texto(*cds, "ESTADONASCREGISTRADO");
    d->CIDADERESIDPAI = Texto(*cds, "CIDADERESIDPAI");
    d->ESTADORESIDPAI = Texto(*cds, "ESTADORESIDPAI");
    d->CIDADETITULO = Texto(*cds, "CIDADETITULO");
    d->ESTADOTITULO = Texto(*cds, "ESTADOTITULO");
    d->NomeMaternidade = Texto(*cds, "NOMEMATERNIDADE");
    d->CidadeNaturalidade = Texto(*cds, "CIDADENATURALREGISTRADO");
    d->EstadoNaturalidade = Texto(*cds, "ESTADONATURALREGISTRADO");
    // Only the city decides, but city and state are replaced together, so the pair never mixes two
    // places.
    if (d->CidadeNaturalidade.isEmpty()) {
        d->CidadeNaturalidade = d->CIDADENASCREGISTRADO;
        d->EstadoNaturalidade = d->ESTADONASCREGISTRADO;
    }
    return d;
}

std::unique_ptr<TDadosIndigena> TDadosIndigena::CarregaDadosIndigena(int p_CodNascimento)
{
    auto d = std::make_unique<TDadosIndigena>();
    // ETNIA is joined three times, for the registered person, the father and the mother, and each
    // may be missing without losing the row.
    auto cds = TConsultaRegistro::Abre(
        QStringLiteral("SELECT N.BAIRRO_PAI, N.COD_PIN, N.DATA_RANI, N.RANI_LIVRO, N.RANI_FOLHA, N.RANI_TERMO, "
                       "E.DESCRICAO AS ETNIAREGISTRADO, EP.DESCRICAO AS ETNIAPAI, EM.DESCRICAO AS ETNIAMAE, "
                       "P.DESCRICAO AS POSTOPIN FROM NASCIMENTO N LEFT JOIN ETNIA E ON (N.COD_ETNIA = E.COD_ETNIA) "
                       "LEFT JOIN ETNIA EP ON (N.COD_ETNIA_PAI = EP.COD_ETNIA) LEFT JOIN ETNIA EM ON "
                       "(N.COD_ETNIA_MAE = EM.COD_ETNIA) LEFT JOIN POSTOINDIGENA P ON (N.COD_PIN = P.COD_PIN) WHERE "
                       "N.CODNASCIMENTO = ") +
        QString::number(p_CodNascimento));
    if (!cds || cds->Vazio())
        return d;
    d->ETNIAREGISTRADO = Texto(*cds, "ETNIAREGISTRADO");
    d->ETNIAPAI = Texto(*cds, "ETNIAPAI");
    d->ETNIAMAE = Texto(*cds, "ETNIAMAE");
    // The post is named only for a code above zero; otherwise POSTOPIN stays empty.
    if (TConsultaRegistro::Inteiro(*cds, "COD_PIN") > 0)
        d->POSTOPIN = Texto(*cds, "POSTOPIN");
    // The reserve's name comes from the father's neighbourhood column. The leading space lets the
    // sentence follow other text.
    d->TextoIndigenaCertidao = QStringLiteral(" Residente na Reserva Indígena ") +
                               FormataNomeProprio(Texto(*cds, "BAIRRO_PAI")) + QStringLiteral(", Etnia ") +
                               d->ETNIAREGISTRADO;
    d->TextoIndigenaTermo = QStringLiteral(" Assinaturas colhidas no requerimento. Registro feito de acordo com o "
                                           "determinado pela NSGCGJ/MS, sendo o registrando da Etnia ") +
                            d->ETNIAREGISTRADO;
    // Both sentences are still open here, so a parent's part continues each of them. With
    // ethnicity X, father Y and no ethnicity for the mother, the certificate text ends in ", Etnia
    // X, o pai da Etnia Y". The term's text goes on below, so these parts have to be added before
    // its closing words.
    auto emAmbos = [&d](const QString& p_Parte) {
        d->TextoIndigenaCertidao += p_Parte;
        d->TextoIndigenaTermo += p_Parte;
    };
    if (!d->ETNIAPAI.isEmpty())
        emAmbos(QStringLiteral(", o pai da Etnia ") + d->ETNIAPAI);
    if (!d->ETNIAMAE.isEmpty())
        emAmbos(QStringLiteral(", a mãe da Etnia ") + d->ETNIAMAE);
    d->TextoIndigenaTermo += QStringLiteral(", conforme Registro Adm. expedido");
    // Without a date the words " em dd/mm/yyyy" are left out whole, and the sentence runs on to
    // the issuing post.
    if (!cds->CampoPorNome(QStringLiteral("DATA_RANI")).Nulo())
        d->TextoIndigenaTermo += QStringLiteral(" em ") +
                                 cds->CampoPorNome(QStringLiteral("DATA_RANI")).ComoDataHora().Data().toString(
                                     QStringLiteral("dd/MM/yyyy"));
    d->TextoIndigenaTermo += QStringLiteral(" pela FUNAI-PIN de ") + d->POSTOPIN +
                             QStringLiteral(", lavrado no livro nº ") + Texto(*cds, "RANI_LIVRO") +
                             QStringLiteral(", fls ") + Texto(*cds, "RANI_FOLHA") + QStringLiteral(", sob nº ") +
                             Texto(*cds, "RANI_TERMO") + QStringLiteral(". ");
    return d;
}

std::unique_ptr<TDadosSocioafetivo> TDadosSocioafetivo::CarregaDadosSocioafetivo(int p_CodNascimento)
{
    auto d = std::make_unique<TDadosSocioafetivo>();
    // Descending order puts "M" before "F", so the father comes first in the joined texts.
    auto cds = TConsultaRegistro::Abre(
        QStringLiteral("SELECT N.NOME, N.SEXO, N.ENDERECO, N.NUMEROPREDIO, N.BAIRRO, N.PAI, N.MAE, CR.CIDADE AS "
                       "CIDRES, CR.ESTADO AS UFRES, CN.CIDADE AS CIDNASC, CN.ESTADO AS UFNASC FROM NASC_SOCIOAFETIVO N "
                       "LEFT JOIN CIDADE CR ON (N.CODCIDADE = CR.CODCIDADE) LEFT JOIN CIDADE CN ON "
                       "(N.CODNATURALIDADE = CN.CODCIDADE) WHERE N.CODNASCIMENTO = ") +
        QString::number(p_CodNascimento) + QStringLiteral(" ORDER BY N.SEXO DESC"));
    // No test for an empty result is needed, as the loop then does not run and the texts stay
    // empty.
    if (!cds)
        return d;
    for (; !cds->Fim(); cds->Proximo()) {
        // A row whose sex is neither "M" nor "F" is skipped before it can add to the joined texts.
        const QString sexo = Texto(*cds, "SEXO");
        if (sexo == QLatin1String("M"))
            d->NomePaiSocioafetivo = Texto(*cds, "NOME");
        else if (sexo == QLatin1String("F"))
            d->NomeMaeSocioafetiva = Texto(*cds, "NOME");
        else
            continue;
        const QString pai = Texto(*cds, "PAI");
        const QString mae = Texto(*cds, "MAE");
        // Both names give "pai e mãe" with " e " between them; with one missing, the other stands
        // alone.
        const QString avos = pai.isEmpty() ? mae : mae.isEmpty() ? pai : pai + QStringLiteral(" e ") + mae;
        if (!d->AvosSocioafetivos.isEmpty())
            d->AvosSocioafetivos += QStringLiteral("; ");
        d->AvosSocioafetivos += avos;
        // Made anew for each row, so nothing of the first parent carries over into the second
        // one's sentence.
        TQualificacaoPessoa q;
        q.Nome = Texto(*cds, "NOME");
        q.Sexo = sexo;
        q.Naturalidade = Texto(*cds, "CIDNASC");
        q.UFNaturalidade = Texto(*cds, "UFNASC");
        q.Endereco = Texto(*cds, "ENDERECO");
        q.Numero = Texto(*cds, "NUMEROPREDIO");
        q.Bairro = Texto(*cds, "BAIRRO");
        q.Cidade = Texto(*cds, "CIDRES");
        q.UF = Texto(*cds, "UFRES");
        if (!d->FiliacaoSocioafetiva.isEmpty())
            d->FiliacaoSocioafetiva += QStringLiteral(" e ");
        d->FiliacaoSocioafetiva += MontaQualificacaoPessoa(q);
    }
    return d;
}
