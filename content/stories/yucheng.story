== 1_common kind=main chara=1 title=守燈的人 preview=他不肯收下那封信。寄信人，是他十年前過世的父親。 still=still_1_1 letter=letter_1_1 card=card_1_3
@bgm daily
@title 第一章 守燈的人
@bg lighthouse_day
信封上寫著：「江予澄收。請在燈塔熄滅的那年送達。」
予澄 no：這個字……是我父親的。
他看了很久，手卻一直放在口袋裡。
予澄 se：請帶回去。我還不能收。
* a 那我明天再來。
  予澄 sur：……這裡有一百二十七級階梯。
* b 可以告訴我為什麼嗎？
  予澄 sad：收了，就好像承認它真的要熄了。
我把信收回背包。送不出去的信，原來這麼重。
--
@bgm daily
@bg lighthouse_day
第二天，第三天，我都爬上了岬角。
予澄 no：妳很固執。
我：外婆說，郵差的工作有一半是等。
他沒有回答，只是遞給我一塊絨布。
予澄 no：要等的話，幫我擦透鏡。由內往外，輕一點。
玻璃把陽光拆成好多道彩虹，落在他的袖口上。
予澄 sm：……擦得不錯。
--
@bgm night
@bg lighthouse_night
@weather rain
@se rain loop
那天傍晚忽然下起大雨，我被困在塔裡。
@scene flash_type=5 shake=1
雷聲落下，整座岬角都暗了。
予澄 se：停電。備用機要三分鐘，外面還有一艘船。
* a 告訴我該做什麼！
  予澄 se：提著這盞燈，站在我旁邊。不要離開。
* b 你去吧，我相信你。
  予澄 no：……好。數到一百八，我就回來。
@se rain stop
光重新亮起時，遠方傳來一聲短短的汽笛。
予澄 sm：那是在說謝謝。也有妳的一份。
--
@bgm tender
@bg lighthouse_dusk
予澄 no：父親走的那年，我十七歲。\n從那天起，我沒有在別的地方看過日落。
@picture still_1_1
予澄：我總覺得，只要燈還在轉，他就只是去巡塔了。
光掃過海面，又回到他的側臉上。
@bg lighthouse_dusk
予澄 sad：燈熄了以後，我不知道自己是誰。
* a 你是替我照路的人。
  予澄 shy：……那只是一段下坡路。
* b 那就一起去找答案。
  予澄 sur：一起？
那天，他第一次送我到山腳下。
--
@bgm tender
@bg post_night
@se knock
打烊後有人敲門。予澄站在外面，頭髮被風吹亂了。
予澄 no：我來領信。……可以請妳待在旁邊嗎？
@se paper
「予澄：守燈是我的願望，不必是你的。\n燈是為了讓人回家，也是為了讓人敢出發。」
「等它熄了，就去你想去的地方。\n留下也好，遠行也好，要是你自己選的。」
予澄 sad：……只有這樣。他一向話少。
他把信摺好，很久都沒有抬頭。
予澄 sm：%NAME%。這次，我想自己選。

== 1_a kind=main chara=1 number=2 route=a title=一千盞燈 preview=他選擇留下。這一次，換小鎮為他點燈。 still=still_1_a letter=letter_1_2
@bgm daily
@title 第二章 一千盞燈
@bg harbour_day
予澄 no：我想了三天。我還是喜歡這裡。
予澄 sm：不是因為父親。是我自己想看著大家回港。
我：那我們就想辦法，把燈塔留下來。
予澄 sad：縣府說，除非證明還有人需要它。
我看著郵局的方向，忽然有了主意。
--
@bgm daily
@bg post_day
我在門口貼了告示：「請寫一封信給燈塔。郵資免費。」
第一天，信箱裡只有一片貓毛。
曉帆 fsm：%NAME%，快開門！我的郵袋要撐破了！
第五天，來了三百一十二封。\n漁夫的，孩子的，還有早就搬走的人的。
予澄 sur：這些……全都是？
--
@bgm tender
@bg post_night
我們一封一封地讀，讀到深夜。
「我先生出海的晚上，我都數著那道光睡著。」
予澄 sad：我一直以為，只有我一個人在看它。
* a 大家也一直看著你。
  予澄 shy：那妳呢？……不，當我沒問。
* b 要不要休息一下？
  予澄 sm：再一封。妳念信的聲音很好聽。
天快亮時，他靠著我的肩膀睡著了。
--
@bgm festival
@bg street_night
汐燈祭當晚，縣府的回信還是沒有來。
@bgm stop
@bg lighthouse_night
予澄 no：九點整。……辛苦了。
@scene filter=kuro
他拉下開關。轉了七十年的光，慢慢停住。
我：予澄，回頭看。
@movie mv_harbour
@bgm theme
@bg harbour_night
從碼頭到山坡，家家戶戶都舉起了燈籠。
--
@bgm theme
@bg street_night
@weather fireflies
予澄 sur：這是……妳安排的？
我：是大家的回信。今晚換我們替你照路。
@picture still_1_a
@se heart
他笑了。眼裡有一千盞燈在晃。
予澄：我守了十年，今天才知道被人等著是什麼感覺。
予澄：%NAME%，不要關掉郵局。不要走。\n我想每天看著妳回家。
我握住他的手。這就是我的回信。

== 1_b kind=main chara=1 number=2 route=b title=從海上看見的光 preview=守了十年的燈，他卻從來沒有從海上看過它。 still=still_1_b card=card_1_4
@bgm daily
@title 第二章 從海上看見的光
@bg beach_day
予澄 no：有件事我沒告訴過別人。我沒有搭過夜航的船。
我：所以，你從來沒從海上看過自己的燈？
予澄 sad：燈亮的時候，我一定在塔裡。
只剩最後幾個晚上了。我決定去拜託一個人。
--
@bgm daily
@bg harbour_day
@cast 韓嶼 程野
韓嶼 no：祭典當晚加開一班。乘客兩名，不得遲到。
程野 se：燈我來顧。那台機器本來就是我爺爺修的。
予澄 sur：可是，最後一晚我怎麼能不在——
程野 sm：最後一晚，才更該去看啊，笨蛋。
--
@bgm tender
@bg harbour_dusk
登船前，他在踏板前停了下來。
予澄 sad：腳動不了。很可笑吧。
* a 我會等到你準備好。
  予澄 sm：妳真的很會等。……所以我不想再讓妳等了。
* b 把手給我。
  予澄 shy：……妳的手，比燈室還暖。
@se horn
他跨出了那一步。
--
@bgm night
@bg harbour_night
@se waves loop
小鎮越來越小，海黑得分不出邊界。
@scene flash_type=6
然後，一道光穿過夜色，輕輕掃過甲板。
予澄 sur：……這麼小。
予澄 sad：這麼小，卻這麼清楚。\n原來父親說的是這個意思。
有它在背後，人就敢往更遠的地方去。
--
@bgm theme
@picture still_1_b
九點整，光轉完最後一圈。他沒有哭，只是深深鞠了一躬。
予澄：我想去看看別的燈塔。世界上還有很多盞。
予澄：可是，出發的人需要一個回來的方向。
@bg harbour_night
@se heart
予澄 shy：%NAME%，妳願意當我的燈嗎？
我：每到一個港口，都要寄信給我。
予澄 fsm：好。這次我不會只寫天氣。

== 1_ep_a kind=epilogue chara=1 number=3 route=a title=今日天氣，晴 preview=一年後的夏天，岬角上多了一個郵筒。
@bgm daily
@title 後日談 今日天氣，晴
@bg lighthouse_day
一年後，燈塔成了小小的紀念館，門口多了一個綠色郵筒。
予澄 sm：今天有十四封。都是寄給十年後的。
我：看來慢郵局暫時關不了了。
--
@bgm daily
@bg cafe_day
蘇沐 sm：予澄最近常來借紙筆，寫了又撕，撕了又寫。
我：他說在寫導覽手冊。
蘇沐 fsm：是嗎？那本手冊讓他臉很紅呢。
--
@bgm tender
@bg post_day
整理信件時，我發現一封沒有貼郵票的信。
@scene cut_in_file=letter.png cut_in_effect=3
收件人是我。指定送達日：今天，日落時分。
信裡只有一行：「請到一百二十七級階梯的上面來。」
--
@bgm tender
@bg lighthouse_dusk
予澄 no：縣府答應了。每年的今天，可以點燈一個晚上。
予澄 sm：開關在這裡。我想和妳一起。
@scene flash_type=6
兩隻手疊在一起。光醒了過來。
--
@bgm theme
@bg lighthouse_night
@weather fireflies
予澄 shy：我也寄了一封慢信。五十年後送達。
我：上面寫什麼？
予澄 fsm：到時候，我念給妳聽。
今日天氣，晴。能見度，一直到很遠的以後。

== 1_ep_b kind=epilogue chara=1 number=3 route=b title=第十二座燈塔 preview=每個港口一封信。第十二封，卻遲遲沒有來。
@bgm daily
@title 後日談 第十二座燈塔
@bg post_day
予澄出發後，郵局的牆上多了十一張明信片。
第一張只有三行。第十一張，字已經擠到了郵票邊上。
曉帆 sad：抱歉，今天也沒有。郵袋我都翻過來抖了。
--
@bgm daily
@bg cafe_day
蘇沐 sm：妳的咖啡涼了，眼睛倒是一直很忙。
我：我只是在看海況。
蘇沐 fsm：這一年，妳說話越來越像他了。
--
@bgm night
@bg lighthouse_dusk
@se waves loop
我提著外婆的舊油燈，爬上了岬角。
塔已經不亮了。可是我答應過，要當他回來的方向。
於是每天日落，我都在這裡站到末班船進港。
--
@bgm tender
@bg harbour_night
@se horn
第九個晚上，渡輪多鳴了一聲笛。我一路跑下了坡。
韓嶼 no：有位乘客堅持要我鳴笛。下不為例。
予澄 sm：我從海上看見了。很小，可是很清楚。
--
@bgm theme
@bg lighthouse_night
@weather fireflies
@se paper
予澄 shy：第十二封。寫得太厚，只好自己送來。
「看過十一座燈塔，我最想念的光，在汐燈鎮。」
予澄 fsm：%NAME%，我回來了。下一趟，買兩張船票吧。

== 1_pov kind=his chara=1 parent=1_common title=日誌沒寫的事 preview=予澄眼中的那幾天。
@bgm night
@bg lighthouse_dusk
下午四點十分。小路上出現一個人影。
我告訴自己，觀察四周是管理員的職責。
她在第八十級會停下來喘氣，在第一百級會整理頭髮。
予澄 shy：……我為什麼會知道這種事。
只要不收那封信，她明天就還會來。
發現自己這麼想的時候，我在日誌上寫錯了日期。

== 1_premium kind=prm chara=1 parent=1_a title=借妳的外套 preview=夜裡的海風，比想像中涼。
@bgm tender
@bg beach_night
予澄 sur：妳今天……和平常不一樣。
我：不好看嗎？
予澄 shy：不是。是我不知道該看哪裡。
他脫下外套披在我肩上。有陽光和燈油的味道。
予澄 sm：風大。還有，我不想讓別人看見。

== 1_normal kind=nrm chara=1 parent=1_a title=帽簷下的燈 preview=風把帽子吹向了岬角。
@bgm tender
@bg beach_dusk
予澄 sur：帽子……差點就被風帶走了。
我：謝謝你幫我抓住。
予澄 sm：很適合妳。下次來塔上，也戴著吧。

== 1_comp kind=epicmp chara=1 number=4 title=兩條航線 preview=不論留下或遠行。
@bgm theme
@bg garden_dusk
予澄 no：我作了一個夢。夢裡的我，選了另一條路。
我：那個你過得好嗎？
予澄 sm：很好。因為他身邊也是妳。
予澄 fsm：看來不管怎麼走，我的港口只有一個。

== 1_card kind=card chara=1 card=card_1_5 title=只為妳亮的光 preview=三短一長，是什麼意思？
@bgm night
@bg post_night
每晚十點，岬角上都有一盞小燈閃動。三短，一長。
@bg harbour_night
我：我查過信號手冊了，沒有這一條。
@picture card_1_5
予澄：是我自己編的。意思是「晚安」。
予澄：……前面三下，是妳的名字。

== 1_commu kind=commu chara=1 title=兩個杯子 preview=塔裡原本只有一個杯子。
@bgm daily
@bg lighthouse_day
值班室的架子上，多了一個玫瑰色的杯子。
予澄 no：雜貨店在特價。
我：標價還貼著喔，是原價。
予澄 shy：……茶要涼了，快喝。
