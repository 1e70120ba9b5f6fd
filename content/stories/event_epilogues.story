== 7_evep kind=extra chara=7 title=燈會之後 preview=燈籠收起來了，船塢裡卻多了一盞。
@bgm tender
@bg harbour_dusk
程野 no：燈會的燈都拆完了。剩下這一盞，是我自己做的。
我：骨架是船板的木頭？
程野 shy：……邊角料而已。掛在妳郵局門口，晚上回去才看得見路。
--
@bg harbour_night
那盞燈一直亮到了秋天。
程野 sm：壞了就拿來。我說過，我什麼都修得好。

== 7_evdg kind=extra chara=7 title=燈會之後（試讀） preview=船塢裡多了一盞燈。
@bgm tender
@bg harbour_dusk
程野 no：燈會的燈都拆完了。剩下這一盞……
程野 shy：想知道是給誰的？那就來船塢看看吧。

== 3_evep kind=extra chara=3 title=第一百個麵包 preview=麵包店的新招牌上，寫著兩個人的名字。
@bgm daily
@bg street_day
以陽 fsm：今天是第一百個海鹽麵包！師父的味道，終於烤出來了。
我：那這一個要賣給誰？
以陽 shy：非賣品。……送給每天都來試吃的人。

== 10_evep kind=extra chara=10 title=最後一封 preview=新手郵差的最後一趟，收件人寫著妳的名字。
@bgm tender
@bg post_day
曉帆 shy：這封……是我自己寄的。別在我面前拆！
我：郵戳是今天的。
曉帆 fsm：因為我想親手送到嘛！

== 4_evep kind=extra chara=4 title=返航 preview=末班船靠岸時，甲板上多了一張椅子。
@bgm tender
@bg harbour_night
韓嶼 no：末班船。這張椅子，只有一位乘客能坐。
我：船長的規矩？
韓嶼 sm：我的規矩。

== 5_evep kind=extra chara=5 title=長椅上的毯子 preview=診所的燈熄了，長椅上還留著一條毯子。
@bgm tender
@bg garden_dusk
景初 no：最後一位病人走了。妳還在等我？
我：醫生說過，今晚要早點休息。
景初 shy：……那就一起走回去。這是醫囑，也是我的私心。

== 8_evep kind=extra chara=8 title=最後一行 preview=空白的五線譜，最後一行寫著妳的名字。
@bgm night
@bg cafe_night
夜舟 no：曲子寫完了。只差一個名字。
我：叫什麼呢？
夜舟 sm：就用妳的名字。這樣每次彈，妳都會在。

== 1_vsep kind=extra chara=1 title=燈塔的回答 preview=對決的那一夜之後，燈塔多亮了一盞燈。
@bgm tender
@bg lighthouse_night
予澄 no：渡輪的汽笛響了三次。他在等妳的答案。
我：我已經回答了。
予澄 shy：……嗯。那這盞燈，以後只為妳亮。

== 1_vsdg kind=extra chara=1 title=燈塔的回答（試讀） preview=燈塔上多了一盞燈。
@bgm tender
@bg lighthouse_dusk
予澄 no：今晚的燈，我多點了一盞。
予澄 sm：想知道為什麼？那就上來看看吧。

== 4_vsep kind=extra chara=4 title=夜航 preview=渡輪最後一班，船長親自掌舵。
@bgm night
@bg harbour_night
韓嶼 no：燈塔那位，輸得很有風度。
我：船長也很有風度。
韓嶼 sm：風浪交給我。妳，交給我也行。

== 9_vsep kind=extra chara=9 title=老位子 preview=咖啡館打烊後，老位子上放著一杯熱可可。
@bgm daily
@bg cafe_night
蘇沐 no：鋼琴聲停了。今晚，只剩我們兩個。
我：熱可可？
蘇沐 sm：老位子的客人，才喝得到。

== 8_vsep kind=extra chara=8 title=安可 preview=演奏會結束了，台下只剩一位聽眾。
@bgm night
@bg cafe_night
夜舟 no：安可曲，只彈給一個人聽。
我：那我要坐最前面。
夜舟 sm：早就替妳留好了。

== group_1_ep kind=extra chara=4 title=三人的晴天 preview=港灣三人組，又在碼頭集合了。
@bgm festival
@bg harbour_day
韓嶼 no：人到齊了。今天去哪？
予澄 sm：燈塔上看得最清楚。
程野 fsm：工具我都帶了，船壞了也不怕。

== group_1_dg kind=extra chara=4 title=三人的晴天（試讀） preview=碼頭上，三個人在等妳。
@bgm festival
@bg harbour_day
韓嶼 no：人到齊了。就差妳一個。

== group_2_ep kind=extra chara=5 title=山丘的花 preview=山丘三人組，在花園裡辦了一場小小的音樂會。
@bgm tender
@bg garden_day
景初 no：慢慢走，別累著。
子嵐 sm：花束我準備好了。
夜舟 shy：晚上我彈琴給大家聽。

# Rewards for an event's points.
== 10_round kind=extra chara=10 title=新人的第一趟 preview=送完最後一封信，單車停在了海邊。
@bgm daily
@bg street_dusk
曉帆 sm：最後一封，送達！新人，今天表現不錯喔。
我：是前輩教得好。
曉帆 fsm：嘿嘿。那麼，前輩請新人吃冰！海邊那家，我從小吃到大。
@bg beach_dusk
@se waves
曉帆 shy：……妳搬走那天，我也想請妳吃這個。晚了好多年，總算請到了。

== 4_fireworks kind=extra chara=4 title=甲板上的花火 preview=末班船在港外停了十分鐘。
@bgm night
@bg harbour_night
@se firework
韓嶼 no：引擎停了。不是故障。
我：那是……？
韓嶼 sm：這裡是看花火最好的位置。航程表上寫著，停靠十分鐘。
韓嶼 shy：……這一行，是我今天早上自己加的。
