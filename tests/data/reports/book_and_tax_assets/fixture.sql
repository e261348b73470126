-- uses: asset_list_assets
-- The asset list's company with tax years.
-- Tax years for the asset list's company (its rows run first),
-- 25 % a year unless said otherwise. The Traktor's write-up (sub-asset 51) and the Lift
-- have no tax year 2006; the Varebil, sold 30/6-2006, stays in the balance; the
-- Kopimaskine, sold 1/1-2006, is settled at once.
UPDATE aktiv SET straks = 0 WHERE id IN (1, 2, 3, 4, 5, 7, 9, 10, 11, 51, 52, 53);
UPDATE aktiv SET straks = -1 WHERE id = 6;
INSERT INTO skat (aktivid, aar, primo, op, til, pct, afskriv, ultimo) VALUES (1, 2005, 200000, 0, 0, 25, 50000, 150000);
INSERT INTO skat (aktivid, aar, primo, op, til, pct, afskriv, ultimo) VALUES (1, 2006, 150000, 0, 12000, 25, 40500, 121500);
INSERT INTO skat (aktivid, aar, primo, op, til, pct, afskriv, ultimo) VALUES (2, 2006, 0, 0, 45000, 25, 11250, 33750);
INSERT INTO skat (aktivid, aar, primo, op, til, pct, afskriv, ultimo) VALUES (3, 2006, 1000, 0, 0, 25, 250, 750);
INSERT INTO skat (aktivid, aar, primo, op, til, pct, afskriv, ultimo) VALUES (4, 2006, 18750, 0, 0, 25, 4687.5, 14062.5);
INSERT INTO skat (aktivid, aar, primo, op, til, pct, afskriv, ultimo) VALUES (52, 2006, 0, 0, 8000, 25, 2000, 6000);
INSERT INTO skat (aktivid, aar, primo, op, til, pct, afskriv, ultimo) VALUES (5, 2006, 100000, 0, 0, 25, 2500, 7500);
INSERT INTO skat (aktivid, aar, primo, op, til, pct, afskriv, ultimo) VALUES (6, 2006, 2000, 0, 0, 25, 275, 0);
INSERT INTO skat (aktivid, aar, primo, op, til, pct, afskriv, ultimo) VALUES (7, 2006, 45000, 0, 0, 25, 11250, 33750);
INSERT INTO skat (aktivid, aar, primo, op, til, pct, afskriv, ultimo) VALUES (10, 2006, 11250, 0, 0, 25, 2812.5, 8437.5);
-- The Kaffemaskine is written off at once: a fixed amount of 4.000.
INSERT INTO skat (aktivid, aar, primo, op, til, pct, afskriv, ultimo) VALUES (11, 2006, 0, 0, 4000, 0, 4000, 0);
-- A year of the share holding is ignored: financial assets have no tax value here.
INSERT INTO skat (aktivid, aar, primo, op, til, pct, afskriv, ultimo) VALUES (8, 2006, 100000, 0, 0, 0, 0, 100000);
