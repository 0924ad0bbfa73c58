if %t then
  %foncnum_1=who;clear who;
  %foncnum_2=type;clear type;
  %foncnum_3=execstr;clear execstr;
  %foncnum_4=list;clear list;
  %foncnum_5=funptr;clear funptr;
  %foncnum_6=whereis;clear whereis;
  %foncnum_7=predef;clear predef;
  %foncnum_b=list(%foncnum_1,%foncnum_2,%foncnum_3,%foncnum_4,%foncnum_5,%foncnum_6,%foncnum_7);
  clear %foncnum_1 %foncnum_2 %foncnum_3 %foncnum_4 %foncnum_5 %foncnum_6 %foncnum_7;
  %foncnum_c=["who";"type";"execstr";"list";"funptr";"whereis";"predef"];
  %foncnum_w=list();
  %foncnum_m=[];
  for %foncnum_k=1:7
    %foncnum_t=%foncnum_b(%foncnum_k);
    %foncnum_u=type(%foncnum_t)<>130;
    if ~%foncnum_u then
      execstr("%foncnum_u=%foncnum_t<>"+%foncnum_c(%foncnum_k)+";");
    end
    if %foncnum_u then
      %foncnum_w($+1)=%foncnum_t;
      %foncnum_m($+1)=%foncnum_c(%foncnum_k);
    end
  end
  %foncnum_p=predef("names");
  if type(sleep)==13 then
    %foncnum_p($+1)="sleep";
  end
  for %foncnum_k=who("local")'
    if %foncnum_k<>%foncnum_p then
      if type(funptr(%foncnum_k))==10 | whereis(%foncnum_k)<>[] then
        execstr("%foncnum_w($+1)="+%foncnum_k+";clear "+%foncnum_k+";");
        %foncnum_m($+1)=%foncnum_k;
      end
    end
  end
  %foncnum_x=execstr;
  clear %foncnum_b %foncnum_c %foncnum_k %foncnum_t %foncnum_u %foncnum_p;
  function [x,y]=%foncnum_charger()
    try
      _dossier=get_absolute_file_path("grand.sci");
      _dossier=part(_dossier,1:max(strindex(_dossier,["/","\"])));
    catch
      _dossier="";
      [_u,_t,_n]=file();
      _n=_n(:)';
      for _c=_n($:-1:1)
        _p=strindex(_c,["/","\"]);
        if _p<>[] then
          [_fd,_e]=mopen(part(_c,1:max(_p))+"grand.bin","rb");
          if _e==0 then
            mclose(_fd);
            _dossier=part(_c,1:max(_p));
            break;
          end
        end
      end
    end
    _chemin=_dossier+"grand.bin";
    [_fd,_e]=mopen(_chemin,"rb");
    if _e<>0 then
      error("foncnum : données introuvables : "+_chemin);
    end
    x=mget(2000000,"dl",_fd);
    _marque=mget(45,"uc",_fd);
    _i=fileinfo(_chemin);
    if _i(1)<>16000045 | or(_marque<>[ 0 0 0 0 0 0 0 0 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 103 114 97 110 100 46 115 99 105 9 0 0 0 102 111 110 99 110 117 109 49 ]) then
      mclose(_fd);
      error("foncnum : données d''un autre export, ou abîmées : "+_chemin);
    end
    try
      mseek(0,_fd);
      _c=0;
      for _k=0:14
        _c=[_c,_c+3^_k];
      end
      _c=uint64(2*_c+33554433);
      _v=uint64(zeros(2,62));
      _g=zeros(1,2^21);
      clear _g;
      for _b=1:61
        _v(1,_b)=sum(mgeti(32768,"ull",_fd).*_c,"native");
        mseek(-262140,_fd,"cur");
        _v(2,_b)=sum(mgeti(32768,"ull",_fd).*_c,"native");
        mseek(-4,_fd,"cur");
      end
      _q=_c(1152);
      _c=_c(1:1152);
      _v(1,$)=sum(mgeti(1152,"ull",_fd).*_c,"native");
      mseek(-9212,_fd,"cur");
      _c=_c(1:1151);
      _v(2,$)=sum(mgeti(1151,"ull",_fd).*_c,"native")+_q.*uint64(mgeti(1,"uil",_fd));
      _s=sum(_v,"c","native");
      for _k=0:5
        _s=[_s;sum(_v(:,find(bitand(0:61,2^_k)>0)),"c","native")];
      end
      _s=_s(:)';
    catch
      _s=[];
    end
    mclose(_fd);
    if or(_s<>uint64([ 0 0 0 1 4294967295 0 0 0 0 0 0 0 0 0 ]).*uint64(4294967296)+uint64([ 0 1 4294967295 0 4294967295 2 3 4 5 6 7 8 9 10 ])) then
      error("foncnum : données d''un autre export, ou abîmées : "+_chemin);
    end
    y=x(1000001:$);
    x=x(1:1000000);
  endfunction
  try
    [%foncnum_dx,%foncnum_dy]=%foncnum_charger();
  catch
    %foncnum_r=lasterror(%f);
    %foncnum_e=error;
    for %foncnum_k=1:size(%foncnum_m,"*")
      %foncnum_x(%foncnum_m(%foncnum_k)+"=%foncnum_w(%foncnum_k);");
    end
    clear %foncnum_charger %foncnum_w %foncnum_x %foncnum_k;
    if %foncnum_m<>"error" & %foncnum_m<>"lasterror" then
      clear %foncnum_m %foncnum_r %foncnum_e;
      error(lasterror());
    end
    clear %foncnum_m;
    %foncnum_e(%foncnum_r);
  end
  for %foncnum_k=1:size(%foncnum_m,"*")
    %foncnum_x(%foncnum_m(%foncnum_k)+"=%foncnum_w(%foncnum_k);");
  end
  clear %foncnum_w %foncnum_m %foncnum_x %foncnum_k;
  x=%foncnum_dx;
  y=%foncnum_dy;
  clear %foncnum_charger %foncnum_dx %foncnum_dy;
  plot2d(x,y);
end
