#pragma once
// The first names and surnames the name benchmarks combine into their
// persons: common Brazilian names, with spellings the phonetic key joins.
inline const char* const PRENOMES[] = {"MARIA", "JOSE", "ANA", "JOAO", "ANTONIO", "FRANCISCA", "CARLOS", "PAULO",
                                       "PEDRO", "LUCAS", "LUIZ", "MARCOS", "LUIS", "GABRIEL", "RAFAEL", "DANIEL",
                                       "MARCELO", "BRUNO", "EDUARDO", "FELIPE", "WALDIR", "THEREZA", "YARA", "HELENA"};
inline const char* const SOBRENOMES[] = {"SILVA", "SANTOS", "OLIVEIRA", "SOUZA", "RODRIGUES", "FERREIRA", "ALVES",
                                         "PEREIRA", "LIMA", "GOMES", "COSTA", "RIBEIRO", "MARTINS", "CARVALHO",
                                         "ALMEIDA", "LOPES", "SOARES", "FERNANDES", "VIEIRA", "BARBOSA", "ROCHA",
                                         "DIAS", "NASCIMENTO", "ANDRADE", "MOREIRA", "NUNES", "MARQUES", "MACHADO",
                                         "MENDES", "FREITAS", "CARDOSO", "RAMOS", "GONCALVES", "SANTANA", "TEIXEIRA"};
