== prologue_1 kind=prologue chara=1001 number=1 title=慢郵局 preview=為了關掉外婆的郵局，妳回到了汐燈鎮。
@bgm daily
@title 序章一 慢郵局
@bg harbour_day
@se horn
渡輪靠岸的時候，風裡有鹽和剛出爐麵包的味道。
八年沒回來，<ruby=ㄒㄧˋ>汐</ruby>燈鎮還是老樣子。\n只有外婆不在了。
韓嶼 no：踏板很滑，行李給我。……歡迎回來。
曉帆 fsm：%NAME%！這邊這邊！我在碼頭等了三班船！
我：曉帆？你真的當上郵差了啊。
曉帆 sm：全鎮唯一的一個。走吧，我帶妳去郵局。
@bg street_day
@cast 以陽 蘇沐
以陽 fsm：妳就是婆婆的孫女吧？這個拿去，剛出爐的！
蘇沐 sm：別嚇到人家。累了就來店裡坐，第一杯我請。
@bg post_day
@se bell
「慢郵局」。外婆替人保管信件，\n等到寄信人指定的那一天，才把它送出去。
我這趟回來，是為了把它關掉。
@se cat
郵票 no：喵。
一隻貓從櫃檯的抽屜裡探出頭。\n牠的肚子底下，壓著一疊用緞帶綑好的信。
@se paper
@scene cut_in_file=letter.png cut_in_effect=3
一共十封。最上面是外婆的字條——\n<color=#D9688A>「這些就拜託妳了。要親手交給他們。」</color>
曉帆 se：婆婆連我都不讓碰。……妳打算怎麼辦？
* a 我來送。這是外婆交代的。
  曉帆 fsm：我就知道！妳從小就是這樣。
* b 送完這十封，我就回去。
  曉帆 sad：嗯……那我希望它們很難送。
郵票 sm：喵。
就這樣，慢郵局的最後一個夏天開始了。

== prologue_2 kind=prologue chara=1001 number=2 title=十封信 preview=十位收件人，都住在這座小鎮上。
@bgm daily
@title 序章二 十封信
@bg post_day
第二天一早，我把十封信在櫃檯上排開。
每個信封上，都有外婆用鉛筆寫的小字：「等他準備好。」
曉帆 no：準備好是什麼時候？上面又沒寫日期。
我：不知道。所以今天先不送，只去見見他們。
@se cat
郵票 no：喵。
貓一腳踩住其中一封。曉帆看了一眼，突然別開了臉。
曉帆 shy：那、那封最後再說！我先去送報紙了！

== prologue_3 kind=prologue chara=1001 number=3 title=麵包的香味 preview=老街上最早亮燈的那間店。
@bgm daily
@title 序章三 麵包的香味
@bg street_day
還沒轉進老街，就聞到了奶油的味道。
以陽 fsm：來得正好！幫我嚐嚐，今天的海鹽麵包怎麼樣？
我：很好吃啊。
以陽 sad：大家都這麼說。可是跟師父的比，就是少了一味。
他很快又笑起來，往我的背包裡多塞了兩個。

== prologue_4 kind=prologue chara=1001 number=4 title=準時的船 preview=碼頭的鐘，是照著他的船對的。
@bgm daily
@title 序章四 準時的船
@bg harbour_day
@se horn
十點整，渡輪分秒不差地靠了岸。
韓嶼 no：回程的票，要先替妳留嗎？
我：還不用。我有幾封信要送，其中一封是你的。
韓嶼 se：我沒有會寫信來的人。……下一班要開了。
他看了一眼懷錶。離開船，明明還有二十分鐘。

== prologue_5 kind=prologue chara=1001 number=5 title=坡道上 preview=一座花園，和一位不苟言笑的醫師。
@bgm daily
@title 序章五 坡道上
@bg garden_day
爬上長長的坡道，我在一座花園前喘得說不出話。
@cast 子嵐 景初
子嵐 sm：給我的信？不急。種子也是時候到了才發芽。
景初 se：比起信，妳的臉色更要緊。爬坡請慢一點。
一個遞來涼茶，一個替我量了脈搏。
他們誰也沒有問，信是誰寄的。

== prologue_6 kind=prologue chara=1001 number=6 title=順路 preview=沙灘盡頭，傳來敲打木頭的聲音。
@bgm daily
@title 序章六 順路
@bg beach_day
@se waves loop
沙灘的盡頭，有人正在修一艘舊船。
程野 no：站遠一點，木屑會飛。
我：我是慢郵局的——
程野 no：我知道。郵局的門軸在叫吧？……明天我去看看。順路而已。
後來我才想到，郵局在小鎮的另一頭。

== prologue_7 kind=prologue chara=1001 number=7 title=第一杯咖啡 preview=全鎮的心事，都寄放在這張吧檯上。
@bgm tender
@title 序章七 第一杯咖啡
@bg cafe_day
@se bell
蘇沐 sm：歡迎。說好的，第一杯我請。
我：大家聽見有信，好像都不太想收。
蘇沐 sm：放了那麼久的話，拆開是需要勇氣的。
我：那你呢？
蘇沐 fsm：我嗎？……咖啡要涼了喔。

== prologue_8 kind=prologue chara=1001 number=8 title=逾期八年 preview=舊書店裡，有一張熟悉的臉。
@bgm tender
@title 序章八 逾期八年
@bg bookshop_day
舊書店的門，還是要往上提一下才推得開。
知言 sur：……%NAME%？
知言 sm：好久不見。妳八年前借的書，還沒有還喔。
我：你還記得？
知言 fsm：書架上一直空著那一格，想忘也難。

== prologue_9 kind=prologue chara=1001 number=9 title=沒彈完的曲子 preview=黃昏的碼頭，琴聲停在同一個地方。
@bgm tender
@title 序章九 沒彈完的曲子
@bg harbour_dusk
回到碼頭時，倉庫裡傳來了琴聲。
旋律走到最美的地方，忽然斷了。
夜舟 no：後面沒有了。一直都沒有。
我：我在找最後一位收件人。
夜舟 sm：他在岬角上。去的話趁現在，\n那盞燈，看一次就少一次了。

== prologue_10 kind=prologue chara=1001 number=10 title=岬角的燈 preview=最後一位收件人，和一座即將熄滅的燈塔。
@bgm tender
@title 序章十 岬角的燈
@bg lighthouse_dusk
@se chime
我走到小路盡頭時，燈塔正好亮了起來。
予澄 no：這裡不開放參觀。
我：我是慢郵局的人。聽說燈塔要……
予澄 sad：汐燈祭那晚是最後一次。現在的船，不需要燈了。
* a 可是我剛才是看著它走來的。
  予澄 sur：……是嗎。
* b 你一定很捨不得吧。
  予澄 no：沒有人這樣問過我。
予澄 sm：天黑了。下坡的路，我替妳照著。
@bg harbour_night blend
離汐燈祭還有三十天。\n十封信在我的背包裡，輕輕地響。
第一封，要先送給誰呢？
