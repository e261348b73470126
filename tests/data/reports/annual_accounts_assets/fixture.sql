-- A calendar-year company on the common groups. Dates are day counts from
-- 30 December 1899 (julianday - 2415018.5); afskriv rows are runs of equal months.
INSERT INTO firma (id, navn, regnskabsmd, txt) VALUES (1, 'Møbelfabrikken A/S', 0, '');

-- 1 Varebil: bought before 2006, 1.000 a month from January 2005, with a write-up of
-- 6.000 on 1/1-2006 depreciated on its own as sub-asset 8.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, kategori, hovedgrp, undergrp)
VALUES (1, 1, -1, 1, 'Varebil', julianday('2005-01-01') - 2415018.5, 0, 60000, 0, 1, 7, -1);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (1, 60000, 1000, 59000, 59000, 0, 2005, 60);
INSERT INTO aktion (aktivid, type, tid, beloeb, refid, bIndgaar, bBevarLevetid)
VALUES (1, 1, julianday('2006-01-01') - 2415018.5, 6000, 8, -1, -1);
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, kategori, hovedgrp, undergrp)
VALUES (8, 1, 0, 0, 'Varebil', julianday('2006-01-01') - 2415018.5, 0, 6000, 0, 1, 7, -1);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (8, 6000, 100, 5900, 5900, 0, 2006, 60);

-- 2 Software: bought 1/4-2006, improved by 2.000 on 1/9-2006.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, kategori, hovedgrp, undergrp)
VALUES (2, 1, -1, 2, 'Software', julianday('2006-04-01') - 2415018.5, 0, 24000, 0, 0, 3, -1);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (2, 24000, 500, 23500, 23500, 3, 2006, 5);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (2, 26000, 550, 23950, 23950, 8, 2006, 43);
INSERT INTO aktion (aktivid, type, tid, beloeb, refid, bIndgaar, bBevarLevetid)
VALUES (2, 0, julianday('2006-09-01') - 2415018.5, 2000, -1, -1, -1);

-- 3 Drejebænk: written down by 3.000 on 1/1-2005, sold 30/6-2006.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, fsolgt, princip, kategori, hovedgrp,
                   undergrp)
VALUES (3, 1, -1, 3, 'Drejebænk', julianday('2003-07-01') - 2415018.5, julianday('2006-06-30') - 2415018.5, 40000,
        15000, 0, 1, 6, -1);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (3, 40000, 500, 39500, 39500, 6, 2003, 18);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (3, 40000, 450, 27550, 27550, 0, 2005, 18);
INSERT INTO aktion (aktivid, type, tid, beloeb, refid, bIndgaar, bBevarLevetid)
VALUES (3, 2, julianday('2005-01-01') - 2415018.5, 3000, -1, -1, -1);

-- 4 Aktier i datterselskab: not depreciated, written up by 10.000 on 31/12-2006.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, kategori, hovedgrp, undergrp)
VALUES (4, 1, -1, 4, 'Aktier i datterselskab', julianday('2004-01-01') - 2415018.5, 0, 100000, 1, 2, 9, -1);
INSERT INTO aktion (aktivid, type, tid, beloeb, refid, bIndgaar, bBevarLevetid)
VALUES (4, 1, julianday('2006-12-31') - 2415018.5, 10000, -1, -1, -1);

-- 5 Kopimaskine: no group, fully depreciated in 2004; still held.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, kategori, hovedgrp, undergrp)
VALUES (5, 1, -1, 5, 'Kopimaskine', julianday('2000-01-01') - 2415018.5, 0, 12000, 0, 1, -1, -1);
INSERT INTO afskriv (aktivid, anskaf, afskriv, afskrest, bogf, md, aar, antal)
VALUES (5, 12000, 200, 11800, 11800, 0, 2000, 60);

-- 6 sold before 2006 and 7 bought after it: neither is in the 2006 accounts.
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, kategori, hovedgrp, undergrp)
VALUES (6, 1, -1, 6, 'Solgt i 2005', julianday('2001-01-01') - 2415018.5, julianday('2005-05-01') - 2415018.5, 5000,
        1, 1, 7, -1);
INSERT INTO aktiv (id, firmaid, hovedaktiv, nr, navn, koebt, solgt, fkoebt, princip, kategori, hovedgrp, undergrp)
VALUES (7, 1, -1, 7, 'Købt i 2007', julianday('2007-01-01') - 2415018.5, 0, 7000, 1, 1, 7, -1);
