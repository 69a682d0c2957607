#pragma once
// The texts a birth entry's documents need besides its row: the names of its
// cities, states and maternity unit, the indigenous sentences and the
// socio-affective parents. Each loader answers a new object filled for the
// entry of that code (every value empty when there is no such entry); the
// caller reads it and frees it.
#include <QString>

#include <memory>

class TDadosAdicionais {
public:
    static std::unique_ptr<TDadosAdicionais> CarregaDadosAdicionais(int p_CodNascimento);

    QString CIDADERESIDMAE, ESTADORESIDMAE, CIDADENATURALMAE, ESTADONATURALMAE;
    QString CIDADENATURALPAI, ESTADONATURALPAI, CIDADENASCREGISTRADO, ESTADONASCREGISTRADO;
    QString CIDADERESIDPAI, ESTADORESIDPAI, CIDADETITULO, ESTADOTITULO;
    QString NomeMaternidade;
    // The naturalness city of the registered person, or the city of birth
    // when the entry names none.
    QString CidadeNaturalidade, EstadoNaturalidade;
};

class TDadosIndigena {
public:
    static std::unique_ptr<TDadosIndigena> CarregaDadosIndigena(int p_CodNascimento);

    QString ETNIAREGISTRADO, ETNIAPAI, ETNIAMAE, POSTOPIN;
    QString TextoIndigenaCertidao;
    QString TextoIndigenaTermo;
};

class TDadosSocioafetivo {
public:
    static std::unique_ptr<TDadosSocioafetivo> CarregaDadosSocioafetivo(int p_CodNascimento);

    QString NomePaiSocioafetivo;
    QString NomeMaeSocioafetiva;
    QString AvosSocioafetivos;     // each parent's own parents, "; " between the two
    QString FiliacaoSocioafetiva;  // each parent's qualification, " e " between the two
};
